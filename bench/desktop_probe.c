/* Watches the desktop program from outside, on the X server it runs on.
 *
 *   desktop_probe PROGRAM     starts PROGRAM and prints, as they become known:
 *     pid N                    the program's process id
 *     first-frame-ms T         from the start until its window shows a frame
 *     exit CODE                when it ends
 *     peak-rss-kb N            its peak resident memory
 *     cpu-ms T                 the processor time it used in all
 *   desktop_probe --passes S  samples the main menu's ray for S seconds and
 *                             prints "passes-per-second R" (the ray moves one
 *                             row a pass; its row is read in column 100).
 *   desktop_probe --latency KEY [X Y W H]
 *                             types KEY (a key name: 1, Escape, b) into the
 *                             window and prints "latency-ms T", the time from
 *                             the key to the first change of the window's
 *                             pixels (of that rectangle only, when given), or
 *                             "latency-ms none" after 2 seconds without one.
 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Now(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

static void Nap(double seconds) {
  struct timespec ts = {(time_t)seconds, (long)((seconds - (time_t)seconds) * 1e9)};
  nanosleep(&ts, NULL);
}

/* The viewable top-level window called "Lumaris", or 0. */
static Window FindWindow(Display* d) {
  Window root, parent, *children = NULL, found = 0;
  unsigned n = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return 0;
  for (unsigned i = 0; i < n && !found; ++i) {
    char* name = NULL;
    XWindowAttributes a;
    if (XFetchName(d, children[i], &name) && name) {
      if (strcmp(name, "Lumaris") == 0 && XGetWindowAttributes(d, children[i], &a) &&
          a.map_state == IsViewable) {
        found = children[i];
      }
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

/* True when the window's middle row shows anything but black. */
static int ShowsAFrame(Display* d, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return 0;
  XImage* row = XGetImage(d, w, 0, a.height / 2, (unsigned)a.width, 1, AllPlanes, ZPixmap);
  if (!row) return 0;
  int lit = 0;
  for (int x = 0; x < a.width && !lit; ++x) lit = (XGetPixel(row, x, 0) & 0xFFFFFF) != 0;
  XDestroyImage(row);
  return lit;
}

/* The first row from the top of column 100 in the window's upper half that shows the ray's green. */
static int RayRow(Display* d, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return -1;
  const int scale = a.width / 640 > 0 ? a.width / 640 : 1;
  XImage* col = XGetImage(d, w, 100 * scale, 0, 1, (unsigned)(a.height / 2), AllPlanes, ZPixmap);
  if (!col) return -1;
  int row = -1;
  for (int y = 0; y < a.height / 2 && row < 0; ++y) {
    if ((XGetPixel(col, 0, y) & 0xFFFFFF) == 0x00AA00) row = y / scale;
  }
  XDestroyImage(col);
  return row;
}

static int Passes(Display* d, double seconds) {
  Window w = FindWindow(d);
  if (!w) {
    fprintf(stderr, "desktop_probe: no window\n");
    return 1;
  }
  long moved = 0;
  int last = RayRow(d, w);
  const double start = Now();
  while (Now() - start < seconds) {
    Nap(0.004);
    int row = RayRow(d, w);
    if (row >= 0 && last >= 0) moved += labs((long)(row - last));
    if (row >= 0) last = row;
  }
  printf("passes-per-second %.1f\n", moved / (Now() - start));
  return 0;
}

/* The rectangle's pixels, or NULL. */
static XImage* Grab(Display* d, Window w, int x, int y, int width, int height) {
  return XGetImage(d, w, x, y, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
}

static int SameImage(const XImage* a, const XImage* b) {
  return a->height == b->height && a->bytes_per_line == b->bytes_per_line &&
         memcmp(a->data, b->data, (size_t)a->bytes_per_line * (size_t)a->height) == 0;
}

static int Latency(Display* d, int argc, char** argv) {
  Window w = FindWindow(d);
  KeySym sym = XStringToKeysym(argv[2]);
  KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym);
  if (!w || !code) {
    fprintf(stderr, "desktop_probe: no window, or no key %s\n", argv[2]);
    return 1;
  }
  XWindowAttributes a;
  XGetWindowAttributes(d, w, &a);
  int x = 0, y = 0, width = a.width, height = a.height;
  if (argc >= 7) {
    x = atoi(argv[3]);
    y = atoi(argv[4]);
    width = atoi(argv[5]);
    height = atoi(argv[6]);
  }
  XImage* before = Grab(d, w, x, y, width, height);
  if (!before) return 1;
  const double start = Now();
  XTestFakeKeyEvent(d, code, True, 0);
  XTestFakeKeyEvent(d, code, False, 0);
  XFlush(d);
  double changed = -1;
  while (changed < 0 && Now() - start < 2.0) {
    XImage* now = Grab(d, w, x, y, width, height);
    if (now && !SameImage(before, now)) changed = Now() - start;
    if (now) XDestroyImage(now);
    if (changed < 0) Nap(0.0002);
  }
  XDestroyImage(before);
  if (changed < 0) {
    printf("latency-ms none\n");
  } else {
    printf("latency-ms %.1f\n", changed * 1000);
  }
  return 0;
}

int main(int argc, char** argv) {
  Display* d = XOpenDisplay(NULL);
  if (!d || argc < 2) {
    fprintf(stderr, "usage: desktop_probe PROGRAM | --passes SECONDS | --latency KEY [X Y W H] (with DISPLAY set)\n");
    return 2;
  }
  if (strcmp(argv[1], "--passes") == 0) return Passes(d, argc > 2 ? atof(argv[2]) : 5.0);
  if (strcmp(argv[1], "--latency") == 0 && argc >= 3) return Latency(d, argc, argv);

  setvbuf(stdout, NULL, _IOLBF, 0);
  const double start = Now();
  pid_t pid = fork();
  if (pid == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  printf("pid %d\n", (int)pid);
  int status = 0;
  struct rusage usage;
  int ended = 0;
  while (!ended) {
    Window w = FindWindow(d);
    if (w && ShowsAFrame(d, w)) {
      printf("first-frame-ms %.1f\n", (Now() - start) * 1000);
      break;
    }
    ended = wait4(pid, &status, WNOHANG, &usage) == pid;
    if (Now() - start > 20) break;
    Nap(0.0005);
  }
  if (!ended) wait4(pid, &status, 0, &usage);
  printf("exit %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  printf("peak-rss-kb %ld\n", usage.ru_maxrss);
  printf("cpu-ms %.0f\n", (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                              (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0);
  return 0;
}
