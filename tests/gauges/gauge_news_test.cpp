// What a screen reader hears of the gauges; the announcements are collected by the Qt build's
// window tests.
#include <string>
#include <vector>

#include "gauge_fixture.h"
#include "news_heard.h"

namespace {

using testing_support::GaugeCase;
using testing_support::Gauges;
using testing_support::kAllGauges;
using testing_support::NewsHeard;

class GaugeNews : public Gauges {
 protected:
  NewsHeard news_;
};

// A screen reader hears a gauge start, stop and run out of time, whatever has the focus, and
// nothing at its steps.
TEST_F(GaugeNews, TellTheirStartStopAndTimeUpButNotTheirSteps) {
  for (const GaugeCase* gauge : kAllGauges) {
    SCOPED_TRACE(gauge->title);
    news_.Clear();
    Call(gauge->start);
    Call(gauge->step, 3);
    Call(gauge->start);
    Call(gauge->stop);
    Call(gauge->start);
    Button("Button111").SetFocus();
    Call(gauge->step, 29);
    Call(gauge->expire);
    EXPECT_EQ(FocusedName(), "Button111");
    EXPECT_EQ(news_.All(),
              (std::vector<std::string>{gauge->title + ": старт", gauge->title + ": уже идёт",
                                        gauge->title + ": стоп", gauge->title + ": старт",
                                        gauge->title + ": время вышло"}));
  }
}

}  // namespace
