/*
 * Expands handler_list.def, the same list that declares TForm1's handlers, into pairs of a
 * stringized name and a member pointer. A handler added to the list is therefore both declared and
 * findable.
 */
#include "ui/handler_table.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ui {
namespace {

struct TNamedHandler {
  std::string_view name;
  THandler handler;
};

#define QS_START_HANDLER(name) {#name, &TForm1::name},
#define QS_SCORING_HANDLER(name, team, contest, button) {#name, &TForm1::name},
#define QS_OK_HANDLER(name, team, contest) {#name, &TForm1::name},
#define QS_RESULT_HANDLER(name) {#name, &TForm1::name},
#define QS_GAUGE_HANDLER(name, gauge, operation) {#name, &TForm1::name},
const TNamedHandler kHandlers[] = {
#include "ui/handler_list.def"
};
#undef QS_START_HANDLER
#undef QS_SCORING_HANDLER
#undef QS_OK_HANDLER
#undef QS_RESULT_HANDLER
#undef QS_GAUGE_HANDLER

}  // namespace

// A linear search in list order. It never returns a null pointer: no match prints the name and
// aborts.
THandler HandlerNamed(std::string_view name) {
  for (const TNamedHandler& entry : kHandlers) {
    if (entry.name == name) {
      return entry.handler;
    }
  }
  std::fprintf(stderr, "quiz-scoreboard: no handler %s\n", std::string(name).c_str());
  std::abort();
}

}  // namespace ui
