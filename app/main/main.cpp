/*
 * Hands the command line to RunApp and returns its status as the process's exit status.
 */
#include "app/app.h"

int main(int argc, char** argv) {
  return hexfit::RunApp(argc, argv);
}
