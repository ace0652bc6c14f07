"""Medians, percentiles and the printed lines of the figures: each with its absolute values, its
ratio to the baseline where there is one, its target and whether the target is met."""

import statistics

results = []  # (name, met) of every figure with a target, for the summary line


def median(values):
    return statistics.median(values)


def percentile(values, p):
    """The nearest-rank percentile: the smallest value with at least p % of them at or below."""
    ordered = sorted(values)
    rank = max(1, -(-len(ordered) * p // 100))  # ceiling
    return ordered[int(rank) - 1]


def spread(values, unit, digits=1):
    return (f"median {median(values):.{digits}f} {unit} "
            f"(min {min(values):.{digits}f}, max {max(values):.{digits}f}, n {len(values)})")


def verdict(name, met):
    results.append((name, met))
    return "met" if met else "MISSED"


def ratio_line(name, program, baseline, unit, target_ratio, digits=1, reference="baseline"):
    """A figure compared by its median with the median of a reference, the baseline unless
    named."""
    p, b = median(program), median(baseline)
    ratio = p / b if b else float("inf")
    print(f"  {name}")
    print(f"    program   {spread(program, unit, digits)}")
    print(f"    {reference:9} {spread(baseline, unit, digits)}")
    print(f"    ratio {ratio:.2f}   target at most {target_ratio:g} x {reference}   "
          f"{verdict(name, ratio <= target_ratio)}")


def context_line(name, program, other, unit, digits=1):
    """Another reference beside the baseline, for reading the figure, with no target."""
    p, o = median(program), median(other)
    print(f"    context: {name}")
    print(f"              {spread(other, unit, digits)}   program / this {p / o:.2f}")


def summary(part):
    mine = [(name, met) for name, met in results]
    missed = [name for name, met in mine if not met]
    print(f"{part}: {len(mine) - len(missed)} of {len(mine)} targets met"
          + (f"; missed: {', '.join(missed)}" if missed else ""))
    return not missed
