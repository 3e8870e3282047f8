// The GUI sample's window as the program builds it, in a real window on the display (skipped
// without one) drawn by the software renderer: what it shows, and what clicks, typing, a resize
// and File, Exit do to it. Events go in as SDL events; the pixels come back from the window.
#include "GuiSampleWindow.hpp"
#include "GuiSampleRecordedWindow.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlCanvasRenderer.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/RecordedWindowPictures.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include "Glimra/ListContentMorph.hpp"
#include "Glimra/ListDataSource.hpp"
#include "Glimra/Menu.hpp"
#include "Glimra/MenuBarItem.hpp"
#include "Glimra/MenuItem.hpp"
#include "Glimra/TextDocument.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

namespace GuiSample {
namespace {

namespace Sdl = Korvel::Graphics::WindowSystem::SDL2;
using Korvel::Graphics::Math::Float2;
using Korvel::Graphics::Math::Rectangle;

using Sdl::Rgb;

// What the window shows at one moment.
struct Snapshot : Sdl::WindowPicture {
    using WindowPicture::at;
    // Fractions are cut off, so (12.9, 7.2) reads pixel (12, 7).
    Rgb at(Float2 p) const { return at(int(p.x), int(p.y)); }
    // Pixels of the rectangle darker than mid grey: text and frames.
    int darkPixels(const Rectangle& area) const
    {
        int count = 0;
        for (int y = int(area.min.y); y < int(area.max.y); ++y)
            for (int x = int(area.min.x); x < int(area.max.x); ++x) {
                const Rgb p = at(x, y);
                // The sum is compared, not each channel: (90, 100, 105) adds up to 295 and counts,
                // (100, 100, 100) adds up to 300 and does not.
                count += p.r + p.g + p.b < 3 * 100;
            }
        return count;
    }
};

bool isRed(Rgb p)
{
    return p.r > 200 && p.g < 60 && p.b < 60;
}

// The upper bound keeps white out and the lower one keeps dark text out; the channels must lie
// within 7 of red, so the panel's red never passes.
bool isGrey(Rgb p)
{
    return p.r > 150 && p.r < 250 && std::abs(p.r - p.g) < 8 && std::abs(p.r - p.b) < 8;
}

class GuiSampleWindowTest : public Sdl::DisplayFixture {
protected:
    void SetUp() override
    {
        DisplayFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // window would be built with no display.
        if (IsSkipped())
            return;
        system->setTargetFrameRate(20);
        window = buildGuiSampleWindow(system);
        ASSERT_TRUE(window.world);
        renderer = dynamic_cast<Sdl::SdlCanvasRenderer*>(window.world->canvasRenderer().get());
        ASSERT_NE(renderer, nullptr) << "the software road draws through the SDL canvas renderer";
        windowId = SDL_GetWindowID(static_cast<Sdl::SdlWindow&>(*window.world->window()).sdlWindow());
        // A few frames go by first, so that the tests find the window laid out and drawn.
        frames(3);
    }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            system->frameStep();
    }

    // SDL_PushEvent answers 1 only when the event was queued; 0 means that a filter dropped it.
    // The assertion leaves push alone, so the calling test runs on after a failure.
    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    // Press and release are both queued before any frame runs; the two frames after them let the
    // window system handle the events and draw the result, so a caller may take a snapshot at
    // once.
    void click(Float2 p)
    {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.windowID = windowId;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = int(p.x);
            event.button.y = int(p.y);
            push(event);
        }
        frames(2);
    }

    void type(const char* text)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = windowId;
        // The event starts zeroed and the copy stops one byte short of the buffer, so the text
        // stays terminated; longer text is cut.
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        push(event);
        frames(2);
    }

    // Reads back what the renderer has drawn so far; it runs no frame itself, so changes made
    // without click or type need frames first.
    Snapshot snapshot() const { return {Sdl::readRendererPicture(renderer->sdlRenderer())}; }

    static Rectangle areaOf(Glimra::Morph& morph)
    {
        return Rectangle::originExtent(morph.absolutePosition(), morph.extent());
    }
    static Float2 centreOf(Glimra::Morph& morph)
    {
        const Rectangle area = areaOf(morph);
        // For an area from (10, 20) to (110, 60) this gives (60, 40).
        return (area.min + area.max) * 0.5f;
    }

    GuiSampleWindow window;
    // Borrowed from the world's canvas renderer, not owned here.
    Sdl::SdlCanvasRenderer* renderer = nullptr;
    Uint32 windowId = 0;
};

TEST_F(GuiSampleWindowTest, TheWindowShowsTheMenuBarPanelLabelListAndTextBoxes)
{
    const Snapshot shot = snapshot();
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);
    EXPECT_TRUE(isGrey(shot.at({630, 5}))) << "the menu bar across the top";
    EXPECT_GT(shot.darkPixels(areaOf(*window.menuBar->items()[0])), 20) << "File";
    EXPECT_TRUE(isRed(shot.at(centreOf(*window.panel))));
    EXPECT_GT(shot.darkPixels(areaOf(*window.label)), 80) << "Hello World";
    const Rectangle list = areaOf(*window.list);
    const float row = window.list->content()->rowHeight();
    // The strip of each row starts 2 pixels below the list's top and stays 3 pixels clear of its
    // sides, so that the list's frame is not counted as text. With rows 16 high, row 1 would cover
    // 18 to 34 pixels below the top.
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(shot.darkPixels({{list.min.x + 3, list.min.y + 2 + row * float(i)},
                      {list.max.x - 3, list.min.y + 2 + row * float(i + 1)}}),
            20)
            << "row " << i;
    const Rgb field = shot.at(centreOf(*window.textField));
    // White adds up to 765 and the bound is 735, which the greys accepted by isGrey can come near
    // but hardly reach.
    EXPECT_GT(field.r + field.g + field.b, 3 * 245) << "the text field is white";
    EXPECT_TRUE(isGrey(shot.at({320, 475}))) << "the spacer at the bottom";
}

// Every pixel as recorded, within a tolerance that lets glyph edges differ a little (another
// FreeType build may round coverage apart) but not a widget move or change colour.
TEST_F(GuiSampleWindowTest, TheWindowLooksAsRecorded)
{
    // A false answer means that the picture was recorded instead of compared, so the test reports
    // a skip rather than a pass.
    if (!Sdl::expectLooksAsRecorded(snapshot(), recordedWindowPicture, 40, Sdl::nothingIgnored))
        GTEST_SKIP() << "recorded " << recordedWindowPicture;
}

TEST_F(GuiSampleWindowTest, AClickOnFileOpensItsMenuOverThePanel)
{
    Glimra::MenuBarItem& file = *window.menuBar->items()[0];
    // A point 6 pixels below the File item and 6 in from its left edge. It must be red before the
    // click, or grey afterwards would not prove that the menu covers the panel.
    const Float2 belowFile = file.absolutePosition() + Float2{6, file.extent().y + 6};
    EXPECT_TRUE(isRed(snapshot().at(belowFile)));

    click(centreOf(file));
    const Glimra::Menu& menu = *file.menu();
    ASSERT_TRUE(menu.owner());
    const Snapshot open = snapshot();
    EXPECT_TRUE(isGrey(open.at(belowFile))) << "the menu lies over the panel";
    Glimra::MenuItem& newItem = *menu.items()[0];
    EXPECT_GT(open.darkPixels(areaOf(newItem)), 20) << "New";

    click(centreOf(file));
    EXPECT_TRUE(isRed(snapshot().at(belowFile))) << "pressing File again closes the menu";
}

TEST_F(GuiSampleWindowTest, EachPressOfTheButtonAddsARowToTheList)
{
    const Rectangle list = areaOf(*window.list);
    const float row = window.list->content()->rowHeight();
    // Rows count from 0 and the list starts with three, so row 3 is the first empty one. The
    // list's area is measured once, before the clicks, and serves for every snapshot.
    auto rowArea = [&](int i) {
        return Rectangle{
            {list.min.x + 3, list.min.y + 2 + row * float(i)}, {list.max.x - 3, list.min.y + 2 + row * float(i + 1)}};
    };
    EXPECT_EQ(snapshot().darkPixels(rowArea(3)), 0);
    click(centreOf(*window.button));
    EXPECT_GT(snapshot().darkPixels(rowArea(3)), 20) << "Extra item";
    EXPECT_EQ(snapshot().darkPixels(rowArea(4)), 0);
    click(centreOf(*window.button));
    EXPECT_GT(snapshot().darkPixels(rowArea(4)), 20);
    EXPECT_EQ(window.list->dataSource()->count(), 5u);
}

TEST_F(GuiSampleWindowTest, TypingGoesIntoTheClickedTextField)
{
    const Rectangle field = areaOf(*window.textField);
    // Two pixels are taken off each side to leave out the frame, so the empty field counts no dark
    // pixels at all.
    const Rectangle inside{field.min + Float2{2, 2}, field.max - Float2{2, 2}};
    EXPECT_EQ(snapshot().darkPixels(inside), 0);
    // The text event names a window but no position, so this click decides which widget receives
    // the typing.
    click(centreOf(*window.textField));
    type("Typed");
    EXPECT_EQ(window.textField->document()->text().view(), "Typed");
    EXPECT_GT(snapshot().darkPixels(inside), 40);
}

TEST_F(GuiSampleWindowTest, AResizedWindowGivesTheSplitPaneTheHeightLeft)
{
    SDL_SetWindowSize(static_cast<Sdl::SdlWindow&>(*window.world->window()).sdlWindow(), 500, 400);
    // The new size arrives through window events, so frames run until the world has it, 20 at
    // most; the assertion below then reports a resize that never came.
    for (int i = 0; i < 20 && window.world->extent() != Float2{500, 400}; ++i)
        frames(1);
    ASSERT_EQ(window.world->extent(), (Float2{500, 400}));
    // The split pane is found by position, as the second child of the column that holds the menu
    // bar. With a bar 20 high and a spacer 10 high it would span 20 to 390.
    const Rectangle split = areaOf(*window.menuBar->owner()->submorphs()[1]);
    EXPECT_EQ(split.min.y, window.menuBar->extent().y);
    EXPECT_EQ(split.max.y, 400.0f - window.spacer->extent().y);
    EXPECT_EQ(split.max.x, 500.0f);
    frames(2);
    EXPECT_TRUE(isGrey(snapshot().at({490, 395}))) << "the spacer at the new bottom";
}

TEST_F(GuiSampleWindowTest, FileExitClosesTheWindowAndTheLoopEnds)
{
    click(centreOf(*window.menuBar->items()[0]));
    Glimra::Menu& menu = *window.menuBar->items()[0]->menu();
    // Index 2 is Exit, after New and Open. The menu has to be opened by the first click before the
    // item's place on the window can be used.
    click(centreOf(*menu.items()[2]));
    EXPECT_FALSE(window.world->window());
    EXPECT_EQ(system->openWindowCount(), 0u);
    // With no window open the loop has nothing to wait for and must return at once.
    EXPECT_EQ(system->runMainLoop(), 0);
}

// The program's own road: the default window system, the window, and the loop until the window
// is closed. An event watch notes the window when SDL first reports it on the program's thread;
// a timer on SDL's timer thread then asks for it to close.
class GuiSampleProgramTest : public Sdl::DisplayFixture { };

TEST_F(GuiSampleProgramTest, TheProgramRunsUntilItsWindowIsClosedAndAnswersTheLoopsResult)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0) << SDL_GetError();
    // Static, because the two callbacks are plain C function pointers and cannot capture; atomic,
    // because they run on different threads. It is set to 0 for each run, as a static keeps its
    // value when the test is repeated in one process.
    static std::atomic<Uint32> shownWindow;
    shownWindow = 0;
    const SDL_EventFilter noteWindow = [](void*, SDL_Event* event) {
        // Only the first window event is noted. SDL never gives a window the id 0, so 0 can stand
        // for none yet.
        if (event->type == SDL_WINDOWEVENT && shownWindow == 0)
            shownWindow = event->window.windowID;
        return 1;
    };
    const SDL_TimerCallback closeWindow = [](Uint32 interval, void*) -> Uint32 {
        // Returning the interval runs the timer again 50 milliseconds later; returning 0 after the
        // push ends it, so the close is asked for once.
        if (shownWindow == 0)
            return interval;
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_CLOSE;
        event.window.windowID = shownWindow;
        SDL_PushEvent(&event);
        return 0;
    };
    SDL_AddEventWatch(noteWindow, nullptr);
    const SDL_TimerID timer = SDL_AddTimer(50, closeWindow, nullptr);
    ASSERT_NE(timer, 0) << SDL_GetError();
    EXPECT_EQ(runGuiSample(), 0);
    // The timer goes before its subsystem is shut down, and the watch is taken off so that it does
    // not see the events of later tests.
    SDL_RemoveTimer(timer);
    SDL_DelEventWatch(noteWindow, nullptr);
    SDL_QuitSubSystem(SDL_INIT_TIMER);
}

} // namespace
} // namespace GuiSample
