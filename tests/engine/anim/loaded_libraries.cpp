// The graphics driver's libraries keep memory that only their own globals point to. Leaving every
// library loaded until the process ends lets the leak checker see that memory as reachable.
extern "C" int dlclose(void*) { return 0; }
