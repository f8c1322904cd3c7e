#pragma once
#include "platform/forms/Control.h"

#include <string>
#include <vector>

namespace forms {

class Surface; // the drawing interface of picture boxes and the printer

// A frame: a captioned container and an option-group boundary. Disabling or
// hiding it disables or hides its contents.
class Frame : public Control, public Container {
public:
    Frame(Container& parent, ControlName name, int index = -1);

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption);
    int16_t BorderStyle() const { return borderStyle_; } // 0 none, 1 fixed single
    void setBorderStyle(int16_t v);

    Control* asControl() override { return this; }

protected:
    void copyFrom(const Control& source) override;

private:
    std::string caption_;
    int16_t borderStyle_ = 1;
};

// Inner size of a box with an optional single border (2 pixels each side).
double innerSize(double outer, int16_t borderStyle);

// A picture box: a container with an inner area (ScaleWidth, ScaleHeight), a
// picture file to show and a drawing surface (attached by the drawing layer;
// none by default).
class PictureBox : public Control, public Container {
public:
    PictureBox(Container& parent, ControlName name, int index = -1);

    int16_t BorderStyle() const { return borderStyle_; } // 0 none, 1 fixed single
    void setBorderStyle(int16_t v);
    double ScaleWidth() const { return innerSize(Width(), borderStyle_); }
    double ScaleHeight() const { return innerSize(Height(), borderStyle_); }
    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool v) { autoRedraw_ = v; }
    // The picture shown: a file path ("" = none).
    const std::string& Picture() const { return picture_; }
    void setPicture(std::string path);

    Surface* surface() const { return surface_; }
    void setSurface(Surface* s) { surface_ = s; }

    Control* asControl() override { return this; }

protected:
    void copyFrom(const Control& source) override;

private:
    int16_t borderStyle_ = 1;
    bool autoRedraw_ = false;
    std::string picture_;
    Surface* surface_ = nullptr;
};

// The base of the program's own composite controls (the grid, its row
// views). A derived class holds child controls as members (parent `*this`)
// and raises events of its own as plain forms::Event members. Its children
// form its own collection and tab order; the form dispatches their input as
// for any control.
class UserControl : public Control, public Container {
public:
    UserControl(Container& parent, ControlName name, int index = -1);
    ~UserControl() override;

    // The user control's own controls in collection order.
    const std::vector<Control*>& Controls() const { return controls_; }
    double ScaleWidth() const { return Width(); }
    double ScaleHeight() const { return Height(); }

    Surface* surface() const { return surface_; }
    void setSurface(Surface* s) { surface_ = s; }

    // What is painted on the user control's own surface, in the order it was
    // painted, under its controls; it stays across repaints until Cls wipes
    // it. A box is filled from (x1, y1) up to (x2, y2), as the Line method
    // with BF fills it. A text is one line in its font and colour, drawn
    // from the top of the rectangle (x1, y1)-(x2, y2), placed across it by
    // its alignment (vbLeftJustify, vbRightJustify, vbCenter) and cut at its
    // edges; its words are kept apart (PaintedWords()), as most paintings are
    // boxes.
    struct PaintedText {
        std::string text;
        Font font;
        int16_t alignment = vbLeftJustify;
        bool operator==(const PaintedText&) const = default;
    };
    struct Painting {
        double x1, y1, x2, y2;
        Color color;
        int32_t text = -1; // a text's place in the texts; -1 for a box
        bool operator==(const Painting&) const = default;
    };
    void FillBox(double x1, double y1, double x2, double y2, Color color);
    void PaintText(double x1, double y1, double x2, double y2, std::string text, const Font& font, Color color,
                   int16_t alignment);
    void Cls();
    const std::vector<Painting>& Painted() const { return painted_; }
    // The words of a text painting.
    const PaintedText& PaintedWords(const Painting& p) const { return texts_[static_cast<size_t>(p.text)]; }
    // Room for `count` paintings, `textCount` of them texts, without growing.
    void reservePainting(size_t count, size_t textCount) {
        painted_.reserve(count);
        texts_.reserve(textCount);
    }

    Control* asControl() override { return this; }

protected:
    // Raised when the user control's size changes.
    virtual void UserControl_Resize() {}
    void geometryChanged(bool sizeChanged) override;

private:
    friend class Control;
    friend class Form;
    std::vector<Control*> controls_;
    std::vector<Control*> tabOrder_;
    Surface* surface_ = nullptr;
    std::vector<Painting> painted_;
    std::vector<PaintedText> texts_;
};

} // namespace forms
