// A program that uses nothing but the translation exchange. It must link
// against the client and a toolkit provider whatever their order on the
// command line; run with no arguments it only reports that it linked.
#include "translate/translation.h"

int main(int argc, char**) {
  if (argc > 1) kestara::Translate();
  return 0;
}
