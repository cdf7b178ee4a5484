// The declarative builder of window resources. Each source module's windows are declared
// in a C++ module under resources/ and registered under the module's name; a window
// procedure loads its window by module and window name:
//
//     registerResources("vxta003", {
//         application("P1$APPFRAME", "QZ Translation Assistant")
//             .at(0, 0, 400, 250).maximize().resize().timer(300).icon("BOOKS01.ICO")
//             .status({-1, 120, 120, 80, 50})
//             .menubar({menu("&File", {item("P&rint Setup...").msg("Setup Printer")
//                                           .std(STD_PrintSetup),
//                                      item("E&xit").msg("Exit this application")})})
//             .toolbar({button("").icon("OPEN.ICO").tip("Select languagge file")}),
//     });
//     Window w = loadWindow("vxta003", "P1$APPFRAME");
//
// Controls are numbered in declaration order (a control's children right after it). In an
// application frame the menu bar and toolbar are numbered -1, -2, ... and the body from
// 1; in other windows everything is numbered from 1, menu bar first, then toolbar, then
// the body.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rtl/value.h"
#include "platform/ui/properties.h"
#include "platform/ui/window.h"

namespace vx::ui {

struct PropertySetting {
    PropertySetting(int p, int i, const rtl::Value& v) : property(p), index(i), value(v) {}
    int property;
    int index;
    rtl::Value value;
};

class ControlSpec {
public:
    ControlSpec(int type, std::string text) : type_(type) { set(PROP_Text, std::move(text)); }

    ControlSpec& equate(std::string name) {
        equate_ = std::move(name);
        return *this;
    }
    ControlSpec& at(int x, int y, int width = 0, int height = 0) {
        set(PROP_Xpos, x).set(PROP_Ypos, y);
        if (width) set(PROP_Width, width);
        if (height) set(PROP_Height, height);
        return *this;
    }
    ControlSpec& set(int property, const rtl::Value& value, int index = 0) {
        properties_.emplace_back(property, index, value);
        return *this;
    }
    ControlSpec& msg(std::string text) { return set(PROP_Msg, std::move(text)); }
    ControlSpec& tip(std::string text) { return set(PROP_Tip, std::move(text)); }
    ControlSpec& hlp(std::string id) { return set(PROP_Hlp, std::move(id)); }
    ControlSpec& icon(std::string file) { return set(PROP_Icon, std::move(file)); }
    ControlSpec& key(int keyCode) { return set(PROP_Key, keyCode); }
    ControlSpec& format(std::string listFormat) { return set(PROP_Format, std::move(listFormat)); }
    ControlSpec& from(std::string items) { return set(PROP_From, std::move(items)); }
    ControlSpec& value(const rtl::Value& v) { return set(PROP_Value, v); }
    ControlSpec& std(int action) { return set(PROP_Std, action); }
    ControlSpec& hide() { return set(PROP_Hide, 1); }
    ControlSpec& noSheet() { return set(PROP_NoSheet, 1); } // a sheet without tab headers
    ControlSpec& disable() { return set(PROP_Disable, 1); }
    ControlSpec& immediate() { return set(PROP_Immediate, 1); }
    ControlSpec& skip() { return set(PROP_Skip, 1); }
    ControlSpec& isDefault() { return set(PROP_Default, 1); }
    ControlSpec& fill(long long colour) { return set(PROP_Fill, static_cast<double>(colour)); }
    ControlSpec& alrt(int keyCode) {
        alerts_.push_back(keyCode);
        return *this;
    }
    ControlSpec& children(std::vector<ControlSpec> list) {
        children_ = std::move(list);
        return *this;
    }

    int type() const { return type_; }
    const std::string& equateName() const { return equate_; }
    const std::vector<PropertySetting>& properties() const { return properties_; }
    const std::vector<int>& alerts() const { return alerts_; }
    const std::vector<ControlSpec>& childList() const { return children_; }

private:
    int type_;
    std::string equate_;
    std::vector<PropertySetting> properties_;
    std::vector<int> alerts_;
    std::vector<ControlSpec> children_;
};

// Controls by type. `text` is the caption, or the picture for entries, spins, combos and
// variable strings.
ControlSpec sstring(std::string picture);
ControlSpec string(std::string text);
ControlSpec image(std::string file);
ControlSpec region();
ControlSpec line();
ControlSpec box();
ControlSpec entry(std::string picture);
ControlSpec button(std::string text);
ControlSpec prompt(std::string text);
ControlSpec option(std::string text, std::vector<ControlSpec> radios);
ControlSpec radio(std::string text);
ControlSpec check(std::string text);
ControlSpec group(std::string text, std::vector<ControlSpec> controls);
ControlSpec list(std::string format = {});
ControlSpec combo(std::string picture);
ControlSpec dropList(std::string format = {});
ControlSpec dropCombo(std::string picture);
ControlSpec spin(std::string picture);
ControlSpec text();
ControlSpec menu(std::string text, std::vector<ControlSpec> items);
ControlSpec item(std::string text);
ControlSpec separator();
ControlSpec sheet(std::vector<ControlSpec> tabs);
ControlSpec tab(std::string text, std::vector<ControlSpec> controls);
ControlSpec panel();
ControlSpec progress();

class WindowSpec {
public:
    WindowSpec(std::string name, int type, std::string title)
        : name_(std::move(name)), type_(type) {
        set(PROP_Text, std::move(title));
    }

    WindowSpec& at(int x, int y, int width, int height) {
        return set(PROP_Xpos, x).set(PROP_Ypos, y).set(PROP_Width, width).set(PROP_Height, height);
    }
    WindowSpec& set(int property, const rtl::Value& value, int index = 0) {
        properties_.emplace_back(property, index, value);
        return *this;
    }
    WindowSpec& icon(std::string file) { return set(PROP_Icon, std::move(file)); }
    WindowSpec& hlp(std::string id) { return set(PROP_Hlp, std::move(id)); }
    WindowSpec& msg(std::string text) { return set(PROP_Msg, std::move(text)); }
    WindowSpec& timer(int hundredths) { return set(PROP_Timer, hundredths); }
    WindowSpec& maximize() { return set(PROP_Maximize, 1); }
    WindowSpec& resize() { return set(PROP_Resize, 1); }
    WindowSpec& center() { return set(PROP_Center, 1); }
    WindowSpec& mdi() { return set(PROP_MDI, 1); }
    WindowSpec& modal() { return set(PROP_Modal, 1); }
    WindowSpec& wallpaper(std::string file) { return set(PROP_Wallpaper, std::move(file)); }
    // Status-bar zones by width (-1: the rest), numbered from 1.
    WindowSpec& status(std::initializer_list<int> widths) {
        int zone = 1;
        for (int w : widths) set(PROP_Status, w, zone++);
        return *this;
    }
    WindowSpec& alrt(int keyCode) {
        alerts_.push_back(keyCode);
        return *this;
    }
    WindowSpec& menubar(std::vector<ControlSpec> menus) {
        menubar_ = std::move(menus);
        return *this;
    }
    WindowSpec& toolbar(std::vector<ControlSpec> controls) {
        toolbar_ = std::move(controls);
        return *this;
    }
    WindowSpec& controls(std::vector<ControlSpec> list) {
        body_ = std::move(list);
        return *this;
    }

    const std::string& name() const { return name_; }
    int type() const { return type_; }
    const std::vector<PropertySetting>& properties() const { return properties_; }
    const std::vector<ControlSpec>& menubarList() const { return menubar_; }
    const std::vector<ControlSpec>& toolbarList() const { return toolbar_; }
    const std::vector<ControlSpec>& bodyList() const { return body_; }

    // A window model of this declaration, not yet open.
    Window build() const;

private:
    std::string name_;
    int type_;
    std::vector<PropertySetting> properties_;
    std::vector<int> alerts_;
    std::vector<ControlSpec> menubar_;
    std::vector<ControlSpec> toolbar_;
    std::vector<ControlSpec> body_;
};

WindowSpec application(std::string name, std::string title); // MDI application frame
WindowSpec window(std::string name, std::string title);

// The folder of the program's own files (icons, pictures). A file a window names without a
// folder ("~BOOKS01.ICO", "Globe.gif") is looked up there, never in the current folder.
void setResourceFolder(std::string folder);
std::string resourceFolder();
// The path of a file a window names: "~" (linked into the program) dropped; a name with a
// folder as it is; a bare name in the resource folder, found without regard to case, and
// else as a PNG of the same name (the program's icons are drawn as PNG). Blank when there is
// no such file.
std::string findResourceFile(std::string_view name);

// Registers the windows of a module (names compared without regard to case). A module
// registered again replaces its windows.
void registerResources(std::string_view module, std::vector<WindowSpec> windows);
const WindowSpec* findResource(std::string_view module, std::string_view window);
// The registered modules by name (upper case) with their windows, for a walk over every
// declaration (the files the windows name, for one).
std::vector<std::pair<std::string, std::vector<WindowSpec>>> registeredResources();
// The window `window` of resource module `module`; throws std::invalid_argument naming
// both when there is none. Needs a platform thread (the window model is built here).
Window loadWindow(std::string_view module, std::string_view window);

} // namespace vx::ui
