#pragma once
// The one friend of the kit's public classes: kit code reaches their private parts through it,
// program code has no use for it.
#include "kit/gui/Window.h"

#include <memory>

class Accel;
class Bitmap;
class Font;
class Icon;
class Menu;
class Pointer;
struct FontPrivate;
struct ImagePrivate;
struct MenuPrivate;
struct PointerPrivate;

struct KitAccess {
    static WindowPrivate& Of(const Window& window) { return *window.m_d; }
    // Replaces the private part of a window while a kit class constructs it.
    static void Install(Window& window, std::unique_ptr<WindowPrivate> d);
    static long Dispatch(Window& window, const Event& event) { return window.Dispatch(event); }
    static long QueryClose(Window& window, const Event& event) { return window.QueryClose(event); }
    static long Close(Window& window, const Event& event) { return window.Close(event); }

    static const FontPrivate& Of(const Font& font);
    static const PointerPrivate& Of(const Pointer& pointer);
    static const ImagePrivate& Of(const Icon& icon);
    static const ImagePrivate& Of(const Bitmap& bitmap);
    static MenuPrivate& Of(const Menu& menu);
};
