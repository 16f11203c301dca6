#include <cstdio>

int main() {
  std::puts("Routemill: the window is not built yet.");
  return 0;
}
