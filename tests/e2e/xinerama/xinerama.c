/* A stand-in for the X client library's Xinerama calls, for the end-to-end
 * tests of the launcher on several monitors. Put on LD_LIBRARY_PATH as
 * libXinerama.so.1 with a display whose RANDR extension is off, it reports the
 * monitor rectangles of the environment variable ORVALIS_MONITORS, and Wine
 * builds its monitors from them:
 *
 *   ORVALIS_MONITORS="0,0,1280,1024;1280,0,1280,1024"   x,y,width,height per monitor
 *
 * Without the variable (or with nothing readable in it) Xinerama is not there. */
#include <stdio.h>
#include <stdlib.h>

typedef struct {
    int screen_number;
    short x_org;
    short y_org;
    short width;
    short height;
} XineramaScreenInfo;

typedef int Bool;
typedef int Status;
typedef struct _XDisplay Display;

enum { kMostMonitors = 16 };

static int ReadMonitors(XineramaScreenInfo* out) {
    const char* text = getenv("ORVALIS_MONITORS");
    int count = 0;
    while (text && *text && count < kMostMonitors) {
        int x, y, w, h, used = 0;
        if (sscanf(text, " %d , %d , %d , %d %n", &x, &y, &w, &h, &used) != 4 || w <= 0 || h <= 0)
            break;
        out[count].screen_number = count;
        out[count].x_org = (short)x;
        out[count].y_org = (short)y;
        out[count].width = (short)w;
        out[count].height = (short)h;
        ++count;
        text += used;
        if (*text != ';')
            break;
        ++text;
    }
    return count;
}

Bool XineramaQueryExtension(Display* display, int* event_base, int* error_base) {
    XineramaScreenInfo ignored[kMostMonitors];
    (void)display;
    if (event_base)
        *event_base = 0;
    if (error_base)
        *error_base = 0;
    return ReadMonitors(ignored) > 0;
}

Status XineramaQueryVersion(Display* display, int* major, int* minor) {
    (void)display;
    if (major)
        *major = 1;
    if (minor)
        *minor = 1;
    return 1;
}

Bool XineramaIsActive(Display* display) {
    return XineramaQueryExtension(display, NULL, NULL);
}

/* The caller frees the list with XFree, which is free(). */
XineramaScreenInfo* XineramaQueryScreens(Display* display, int* number) {
    XineramaScreenInfo found[kMostMonitors];
    (void)display;
    const int count = ReadMonitors(found);
    if (number)
        *number = count;
    if (count == 0)
        return NULL;
    XineramaScreenInfo* list = malloc(sizeof(XineramaScreenInfo) * (size_t)count);
    if (!list) {
        if (number)
            *number = 0;
        return NULL;
    }
    for (int i = 0; i < count; ++i)
        list[i] = found[i];
    return list;
}
