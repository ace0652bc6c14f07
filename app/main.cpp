/*
 * Initializes the toolkit, creates Form1, and returns what the event loop's Run gives.
 */
#include "toolkit/application.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
  using toolkit::Application;
  Application.Initialize(argc, argv);
  Application.CreateForm(ui::Form1);
  return Application.Run();
}
