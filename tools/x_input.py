#!/usr/bin/env python3
"""Sends a pointer click or a key press to the X display in $DISPLAY, through the XTEST
extension with the system's own libraries, so the screenshot script needs no extra package.

    x_input.py click X Y      click the left button at screen pixel (X, Y)
    x_input.py key NAME       press and release a key by its X name: F1, Escape, Tab
"""
import ctypes
import ctypes.util
import sys
import time


def load(name, fallback):
    return ctypes.CDLL(ctypes.util.find_library(name) or fallback)


def main(argv):
    if len(argv) < 3 or argv[1] not in ("click", "key"):
        sys.exit(__doc__)
    x11 = load("X11", "libX11.so.6")
    xtest = load("Xtst", "libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    if argv[1] == "click":
        x, y = int(argv[2]), int(argv[3])
        xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                               ctypes.c_int, ctypes.c_ulong]
        xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                               ctypes.c_ulong]
        xtest.XTestFakeMotionEvent(display, -1, x, y, 0)
        x11.XFlush(display)
        time.sleep(0.1)
        for pressed in (1, 0):
            xtest.XTestFakeButtonEvent(display, 1, pressed, 0)
            x11.XFlush(display)
            time.sleep(0.05)
    else:
        keysym = x11.XStringToKeysym(argv[2].encode())
        if not keysym:
            sys.exit("no key named " + argv[2])
        code = x11.XKeysymToKeycode(display, keysym)
        xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                            ctypes.c_ulong]
        for pressed in (1, 0):
            xtest.XTestFakeKeyEvent(display, code, pressed, 0)
            x11.XFlush(display)
            time.sleep(0.05)
    x11.XCloseDisplay(display)


if __name__ == "__main__":
    main(sys.argv)
