#ifndef TESTS_LUMO_GUI_TESTVIEWS_H
#define TESTS_LUMO_GUI_TESTVIEWS_H

#include <memory>
#include <string>
#include <vector>

#include "lumo/gui/event.h"
#include "lumo/gui/widgets/root.h"
#include "lumo/gui/widgets/view.h"

// A leaf that writes every call the view tree makes on it into a log shared by a test's views,
// as "<name> <call> <detail>".
class RecordingView : public lumo::gui::View {
public:
    RecordingView(std::string name, std::vector<std::string>* log,
                  const lumo::SignedRectangle& rectangle = lumo::SignedRectangle())
        : View(nullptr, nullptr, rectangle), name(std::move(name)), log(log) {}

    void Draw(const lumo::SignedCoordinate& offset) override {
        log->push_back(name + " draw " + std::to_string(offset.x) + "," + std::to_string(offset.y));
    }
    void ProcessEvent(std::shared_ptr<lumo::gui::Event> event) override {
        lastEvent = event;
        log->push_back(name + " event " + Describe(*event));
    }
    void OnFocus() override { log->push_back(name + " focus"); }
    void OnLoseFocus() override { log->push_back(name + " losefocus"); }

    static std::string Describe(const lumo::gui::Event& event) {
        if (event.GetType() != lumo::gui::EVENT_WINDOWING) {
            return "other";
        }
        return std::to_string(
            static_cast<const lumo::gui::WindowingEvent&>(event).GetWindowingEventType());
    }

    std::shared_ptr<lumo::gui::Event> lastEvent;

private:
    std::string name;
    std::vector<std::string>* log;
};

// A root that logs its own focus calls and lets a test choose its selection.
class RecordingRoot : public lumo::gui::Root {
public:
    RecordingRoot(std::string name, std::vector<std::string>* log,
                  const lumo::SignedRectangle& rectangle = lumo::SignedRectangle())
        : Root(nullptr, nullptr, rectangle), name(std::move(name)), log(log) {}

    void OnFocus() override { log->push_back(name + " focus"); }
    void OnLoseFocus() override { log->push_back(name + " losefocus"); }

    using Root::selectedIndex;

private:
    std::string name;
    std::vector<std::string>* log;
};

// An event of a kind the system never produces.
const auto _OTHER_EVENT_TYPE = static_cast<lumo::gui::e_EventType>(7);

inline std::shared_ptr<lumo::gui::Event> MakeWindowingEvent(lumo::gui::e_WindowingEventType type) {
    return std::make_shared<lumo::gui::WindowingEvent>(type);
}

#endif
