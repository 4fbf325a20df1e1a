// Program entry only: the program is composed from its rooms and run in app/.
#include "app/run_app.hpp"

int main() { run_app(); }
