#pragma once

#include "mivra/camera/PhotoID.hpp"
#include "mivra/ui/Press.hpp"
#include "platform/display/Group.hpp"

namespace mivra {

class Stage;

namespace ui {
class Button;
}

/// A photo shown large, to draw notes on. Closing it flattens the old notes and the new strokes into one picture.
///
/// It takes every event, and a click beside it closes it.
class PhotoCanvas final : public platform::Group, private Context {
public:
    /// Grows out of `origin`.
    PhotoCanvas(platform::Display& display, const Context& context, PhotoID photoID, Point origin);

    void update();
    bool input(const PointerEvent& event);
    /// "close", "clear", "undo" or "redo"; null for any other ID.
    ui::Button* getButton(std::string_view id) const;
    void fitToScreen();
    /// Adds a point to the current stroke, measured from the photo's centre.
    void draw(Point point);
    /// Deletes every note of the photo.
    void clear();

    /// The number of saved pages: 0 or 1.
    int countNotes() const { return _page ? 1 : 0; }
    /// The saved page shows up to index 1.
    void showNotes(int index);
    void undo();
    void redo();

    /// False, with a line in the log, if the file cannot be written.
    bool saveNotes();
    /// Saves, goes back to the album and shrinks away.
    void close();
    /// Saves and is gone at once.
    void dismiss();

private:
    enum class State { Growing, Loaded, Closing };

    struct Stroke {
        Press press;
        int moves = 0;
        std::optional<Point> lastPoint = {};
    };

    void onDestroy() override;
    void onLoad();
    void addButtons();
    void blurStage();
    void choosePenColour(bool followsColourMode);
    bool offerToButtons(const PointerEvent& event);
    void drawAt(Point screenPoint);
    void continueStroke(const PointerEvent& event);
    /// False if that has been done already.
    bool stopEditing();
    bool writeNotes(const platform::Path& path);
    /// In the colour mode's tints for the screen, or as the pen drew them for the file.
    void showInk(bool isTinted);
    std::string editIndexFlag() const;

    PhotoID _photoID;
    Size _size;
    /// The pen's own colour, and the same as the colour mode shows it.
    Colour _inkColour;
    Colour _penColour;
    float _penSize;
    State _state = State::Growing;
    int _editIndex = 1;
    std::optional<Stroke> _stroke;
    bool _isPressedOutside = false;

    /// What is saved: a clear sheet that gives the picture its size, the page and the strokes.
    Handle<platform::Group> _notes;
    Handle<platform::Shape> _page;
    Handle<platform::Group> _strokes;
    std::vector<Handle<ui::Button>> _buttons;
    Handle<Stage> _blurredStage;
    Subscription _events;
};

} // namespace mivra
