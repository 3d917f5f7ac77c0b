#pragma once
// The base of every kit window: frames, child windows, dialogs and controls.
//
// Events. The kit hands every event of the window to Dispatch, which calls the handler of its
// kind; program classes override handlers (and, to see every event first, Dispatch). A handler
// returns 1 when it handled the event; only the results of QueryClose (0 refuses) and Dispatch
// are read. Default is the kit's own handling: child windows pass menu commands, menu inits and
// help requests on to their parent, and a system close asks QueryClose, then calls Close and hides
// the window (the main frame also ends the message loop; a dialog treats it as control 2).
//
// Drawing. A drawing window owns a backing image of its canvas: every drawing call paints into
// the image at once, inside or outside Expose, and the screen shows the image. RePaint and
// RePaintRect mark an area for drawing again: the kit fills it with the background and calls
// Expose with it, on the next paint or at once through Update. During Expose, drawing is clipped
// to the exposed area and to the program's own clip rectangle. Inversion is an XOR of the image.
// Texts are placed by the bottom-left corner of their text box, whose height is the font's
// ascender plus descender (TextSize). Controls do not draw: their drawing calls do nothing.
//
// Tools. The Change... calls select a pen, brush, font, pointer or background and return the
// previous one; null selects the kit's default again. The window does not own them: a tool
// stays alive while it is selected.
#include "kit/base/Geometry.h"
#include "kit/gui/Event.h"

#include <memory>
#include <string>

class Accel;
class Brush;
class DrawObject;
class Font;
class HelpDisplay;
class Menu;
class Pen;
class Pointer;
class WindowPrivate;

enum PaintMode { PaintFill = 0, PaintInvert = 1 };

class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    // Showing, focus and state.
    virtual void Show(ShowState state = ShowNormal);
    void Hide();
    void SetFocus();
    void Enable();
    void Disable();
    int isVisible() const;
    int isEnabled() const;
    int hasFocus() const;
    int isMinimised() const;
    int isMaximised() const;

    // Geometry: positions of child windows are relative to the parent's canvas, those of top
    // level windows to the screen. The window rectangle holds caption and menu bar, the canvas
    // rectangle starts at (0, 0).
    void ChangePosition(Point position);
    Point GetPosition() const;
    void ChangeSize(Dimension size);
    Dimension GetSize() const;
    Rectangle WindowRect() const;
    Rectangle CanvasRect() const;
    // A point of the canvas in screen coordinates (the point itself for a window without widgets).
    Point CanvasPointOnScreen(Point p) const;

    void SetCaption(const char* caption);
    std::string GetCaption() const;
    // The menu bar and accelerator table (not owned: they stay alive while attached); each
    // returns the previous one.
    Menu* ChangeMenu(Menu* menu);
    Menu* GetMenu() const;
    Accel* ChangeAccel(Accel* accel);
    // F1 in this window or its children becomes a help request.
    void EnableHelp(int on, HelpDisplay* help);
    // Mouse capture: while on, the window gets the mouse events also outside its canvas. It lasts
    // while a button is held: the release of the last button ends it too.
    void MouseTrap(int on);
    Window* GetParent() const;

    // Painting.
    void RePaint();
    void RePaintRect(const Rectangle& area);
    // Runs the pending Expose now and brings the screen up to date.
    void Update();
    // Shifts the pixels inside area by (dx, dy); the uncovered part keeps its old pixels.
    void Scroll(const Rectangle& area, int dx, int dy);
    void SetClipRectangle(const Rectangle& clip);
    void ResetClipRegion();

    Pen* ChangePen(Pen* pen);
    Brush* ChangeBrush(Brush* brush);
    Font* ChangeFont(Font* font);
    Pointer* ChangePointer(Pointer* pointer);
    Pointer* GetPointer() const;
    // The brush that fills exposed areas before Expose.
    Brush* ChangeBackground(Brush* brush);

    // Fills with the selected brush, or inverts.
    void PaintRectangle(const Rectangle& area, PaintMode mode = PaintFill);
    // A line with the selected pen, both end points included.
    void DrawLine(Point from, Point to);
    // The outline of a rectangle (its last column and row included) with the selected pen.
    void DrawRectangle(const Rectangle& area);
    // The size of a text in the selected font; length below 0 reads to the terminator.
    Dimension TextSize(const char* text, int length = -1) const;
    // The 256 widths of the internal code page's bytes, each alone in the selected font (what
    // TextSize gives for a one-character text), for texts measured byte by byte; the table stays
    // valid for the run.
    const int* ByteAdvances() const;
    // A text in the selected font and the selected pen's colour.
    void TextPrint(Point bottomLeft, const char* text);
    void Draw(const DrawObject& object);

protected:
    Window();

    virtual long Dispatch(const Event& event);
    virtual long Default(const Event& event);

    virtual long Expose(const ExposeEvt& event);
    virtual long MouseButtonDn(const MouseEvt& event);
    virtual long MouseButtonUp(const MouseEvt& event);
    virtual long MouseButtonDblClk(const MouseEvt& event);
    virtual long MouseMove(const MouseEvt& event);
    virtual long MouseDrag(const MouseEvt& event);
    virtual long KeyDown(const KeyEvt& event);
    virtual long KeyUp(const KeyEvt& event);
    virtual long Activate(const Event& event);
    virtual long DeActivate(const Event& event);
    virtual long FocusChange(const FocusChangeEvt& event);
    virtual long ReSize(const Event& event);
    virtual long Move(const Event& event);
    // 1 lets a system close go on.
    virtual long QueryClose(const Event& event);
    virtual long Close(const Event& event);
    virtual long MenuInit(const MenuInitEvt& event);
    virtual long MenuSelect(const MenuCommandEvt& event);
    virtual long MenuCommand(const MenuCommandEvt& event);
    virtual long VertScroll(const ScrollEvt& event);
    virtual long HorizScroll(const ScrollEvt& event);
    virtual long ButtonClick(const ControlEvt& event);
    virtual long ButtonDblClk(const ControlEvt& event);
    virtual long EditChange(const ControlEvt& event);
    virtual long ListBoxClk(const ControlEvt& event);
    virtual long ListBoxSel(const ControlEvt& event);
    virtual long HelpRequest(const HelpRequestEvt& event);

private:
    friend struct KitAccess;
    long Handle(const Event& event);
    std::unique_ptr<WindowPrivate> m_d;
};
