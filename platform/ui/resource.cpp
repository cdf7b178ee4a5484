/*
 * Builds window models from declarative specs and keeps the specs in a process-wide registry keyed
 * by upper-case module name. The factory functions return ControlSpecs that only record property
 * settings, alerts and children. WindowSpec::build applies the window's own settings to control 0,
 * then walks menu bar, toolbar and body through buildControl, which numbers controls depth-first
 * from a shared counter. registerResources, findResource and registeredResources share one
 * registry mutex. findResourceFile resolves file names against a resource folder guarded by a
 * mutex of its own.
 */
#include "platform/ui/resource.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include "platform/rtl/path.h"
#include "platform/rtl/text.h"
#include "platform/ui/properties.h"
#include "platform/ui/windowmodel.h"

namespace vx::ui {

namespace {

ControlSpec withChildren(int type, std::string text, std::vector<ControlSpec> children) {
    ControlSpec spec(type, std::move(text));
    spec.children(std::move(children));
    return spec;
}

// Each module maps to one vector of specs. A module registered again replaces the whole vector, so
// pointers from findResource stay valid only until that module is registered again.
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::vector<WindowSpec>> modules; // key: upper-case module
};

// A function-local static, so the registry is constructed on first use and its initialisation is
// thread-safe.
Registry& registry() {
    static Registry r;
    return r;
}

// `next` is the number asked for. It advances by `step` before the check, which is why the message
// rebuilds the requested number as next - step. CREATE returning 0 is treated as that number being
// taken. Example: in an application frame a menu with two items takes -1, its items -2 and -3, and
// the toolbar continues at -4.
void buildControl(Window& w, const ControlSpec& spec, int& next, int step, int parent, int area) {
    int number = w.CREATE(next, spec.type(), parent);
    next += step;
    if (!number)
        throw std::invalid_argument("window \"" + w.name() + "\": control " +
                                    std::to_string(next - step) + " is taken");
    if (!spec.equateName().empty()) w.setEquate(number, spec.equateName());
    // PROP_Area is set only for menu bar and toolbar controls; body controls get no area setting.
    if (area != AREA_Body) w.setProperty(number, PROP_Area, area);
    for (const auto& p : spec.properties()) w.setProperty(number, p.property, p.value, p.index);
    // Alert keys go into PROP_Alrt slots 1, 2, ... in declaration order.
    int slot = 1;
    for (int key : spec.alerts()) w.setProperty(number, PROP_Alrt, key, slot++);
    // Children are built right after their parent, with its number as parent and the same area.
    // They share the counter, so numbering is depth-first.
    for (const auto& child : spec.childList()) buildControl(w, child, next, step, number, area);
}

} // namespace

ControlSpec sstring(std::string picture) {
    return ControlSpec(CREATE_SString, std::move(picture));
}
ControlSpec string(std::string text) {
    return ControlSpec(CREATE_String, std::move(text));
}
ControlSpec image(std::string file) {
    // An image has an empty caption; its file goes into PROP_Icon.
    ControlSpec spec(CREATE_Image, {});
    spec.set(PROP_Icon, std::move(file));
    return spec;
}
ControlSpec region() {
    return ControlSpec(CREATE_Region, {});
}
ControlSpec line() {
    return ControlSpec(CREATE_Line, {});
}
ControlSpec box() {
    return ControlSpec(CREATE_Box, {});
}
ControlSpec entry(std::string picture) {
    return ControlSpec(CREATE_Entry, std::move(picture));
}
ControlSpec button(std::string text) {
    return ControlSpec(CREATE_Button, std::move(text));
}
ControlSpec prompt(std::string text) {
    return ControlSpec(CREATE_Prompt, std::move(text));
}
ControlSpec option(std::string text, std::vector<ControlSpec> radios) {
    return withChildren(CREATE_Option, std::move(text), std::move(radios));
}
ControlSpec radio(std::string text) {
    return ControlSpec(CREATE_Radio, std::move(text));
}
ControlSpec check(std::string text) {
    return ControlSpec(CREATE_Check, std::move(text));
}
ControlSpec group(std::string text, std::vector<ControlSpec> controls) {
    return withChildren(CREATE_Group, std::move(text), std::move(controls));
}
ControlSpec list(std::string format) {
    ControlSpec spec(CREATE_List, {});
    // An empty format leaves PROP_Format unset rather than set to an empty string.
    if (!format.empty()) spec.format(std::move(format));
    return spec;
}
ControlSpec combo(std::string picture) {
    return ControlSpec(CREATE_Combo, std::move(picture));
}
ControlSpec dropList(std::string format) {
    ControlSpec spec(CREATE_DropList, {});
    if (!format.empty()) spec.format(std::move(format));
    return spec;
}
ControlSpec dropCombo(std::string picture) {
    return ControlSpec(CREATE_DropCombo, std::move(picture));
}
ControlSpec spin(std::string picture) {
    return ControlSpec(CREATE_Spin, std::move(picture));
}
ControlSpec text() {
    return ControlSpec(CREATE_Text, {});
}
ControlSpec menu(std::string text, std::vector<ControlSpec> items) {
    return withChildren(CREATE_Menu, std::move(text), std::move(items));
}
ControlSpec item(std::string text) {
    return ControlSpec(CREATE_Item, std::move(text));
}
ControlSpec separator() {
    // A separator is an item with empty text and PROP_Separator set to 1.
    ControlSpec spec(CREATE_Item, {});
    spec.set(PROP_Separator, 1);
    return spec;
}
ControlSpec sheet(std::vector<ControlSpec> tabs) {
    return withChildren(CREATE_Sheet, {}, std::move(tabs));
}
ControlSpec tab(std::string text, std::vector<ControlSpec> controls) {
    return withChildren(CREATE_Tab, std::move(text), std::move(controls));
}
ControlSpec panel() {
    return ControlSpec(CREATE_Panel, {});
}
ControlSpec progress() {
    return ControlSpec(CREATE_Progress, {});
}

WindowSpec application(std::string name, std::string title) {
    return WindowSpec(std::move(name), CREATE_Application, std::move(title));
}
WindowSpec window(std::string name, std::string title) {
    return WindowSpec(std::move(name), CREATE_Window, std::move(title));
}

// Window properties and alerts go to control 0 before any control is built. Application frames
// number menu bar and toolbar downward from their own counter, so the body still starts at 1.
// Other windows share `positive` across all three lists. Example: one menu with two items and
// three body controls gives the menu 1, its items 2 and 3, and the body 4 to 6.
Window WindowSpec::build() const {
    Window w(name_, type_);
    for (const auto& p : properties_) w.setProperty(0, p.property, p.value, p.index);
    int slot = 1;
    for (int key : alerts_) w.setProperty(0, PROP_Alrt, key, slot++);
    int positive = 1;
    if (type_ == CREATE_Application) {
        int negative = -1;
        for (const auto& c : menubar_) buildControl(w, c, negative, -1, 0, AREA_MenuBar);
        for (const auto& c : toolbar_) buildControl(w, c, negative, -1, 0, AREA_ToolBar);
    } else {
        for (const auto& c : menubar_) buildControl(w, c, positive, 1, 0, AREA_MenuBar);
        for (const auto& c : toolbar_) buildControl(w, c, positive, 1, 0, AREA_ToolBar);
    }
    for (const auto& c : body_) buildControl(w, c, positive, 1, 0, AREA_Body);
    // Read back from control 0 after every setting is applied, so the last width and height
    // declared win.
    w.model()->designSize =
        std::pair{w.property(0, PROP_Width).integer(), w.property(0, PROP_Height).integer()};
    return w;
}

void registerResources(std::string_view module, std::vector<WindowSpec> windows) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // Upper-casing the key makes module names case-insensitive. Assignment replaces any earlier
    // windows of the module.
    r.modules[rtl::UPPER(module)] = std::move(windows);
}

const WindowSpec* findResource(std::string_view module, std::string_view window) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.modules.find(rtl::UPPER(module));
    if (it == r.modules.end()) return nullptr;
    // Both names are upper-cased, and the first match in declaration order is returned. The
    // pointer refers into the registry after the lock is released.
    for (const auto& spec : it->second)
        if (rtl::UPPER(spec.name()) == rtl::UPPER(window)) return &spec;
    return nullptr;
}

std::vector<std::pair<std::string, std::vector<WindowSpec>>> registeredResources() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // Returns a copy taken under the lock, ordered by upper-case module name as std::map keeps it.
    return {r.modules.begin(), r.modules.end()};
}

Window loadWindow(std::string_view module, std::string_view window) {
    const WindowSpec* spec = findResource(module, window);
    if (!spec)
        throw std::invalid_argument("no window \"" + std::string(window) +
                                    "\" in resource module \"" + std::string(module) + "\"");
    // Building happens after findResource has released the registry lock.
    return spec->build();
}

namespace {
// Kept apart from the registry mutex. resourceFolder returns a copy, so no caller holds this lock.
std::mutex resourceFolderMutex;
std::string& resourceFolderVariable() {
    static std::string folder;
    return folder;
}
} // namespace

void setResourceFolder(std::string folder) {
    std::lock_guard lock(resourceFolderMutex);
    resourceFolderVariable() = std::move(folder);
}

std::string resourceFolder() {
    std::lock_guard lock(resourceFolderMutex);
    return resourceFolderVariable();
}

// Example: "~Globe.gif" with resource folder F loses its tilde and has no folder part, so
// F/Globe.gif is tried first and then F/Globe.png. A name with a folder part is checked as given,
// with no PNG fallback. An existing folder never counts as a found file.
std::string findResourceFile(std::string_view name) {
    std::string_view file = rtl::trimmed(name);
    if (!file.empty() && file.front() == '~') file.remove_prefix(1);
    if (file.empty()) return {};
    auto existing = [](const std::string& path) -> std::string {
        std::string native = rtl::nativePath(path);
        return rtl::EXISTS(native) && !rtl::isFolder(native) ? native : std::string();
    };
    if (rtl::folderPart(file) != "") return existing(std::string(file));
    std::string folder = resourceFolder();
    // Without a resource folder a bare name finds nothing; the current folder is never searched.
    if (folder.empty()) return {};
    if (std::string found = existing(rtl::joinPath(folder, file)); !found.empty()) return found;
    // Drawn for this platform as PNG: "BOOKS01.ICO" and "Globe.gif" are BOOKS01.png and
    // Globe.png.
    std::size_t dot = file.rfind('.');
    // dot > 0 rules out names such as ".ico" that have no stem, so no PNG is tried for them.
    if (dot != std::string_view::npos && dot > 0)
        return existing(rtl::joinPath(folder, std::string(file.substr(0, dot)) + ".png"));
    return {};
}

} // namespace vx::ui
