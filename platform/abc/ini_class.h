// The INI class: settings of one INI file read and written key by key, and window positions
// kept by procedure (section = the procedure name).
#pragma once

#include <string>
#include <string_view>

namespace vx::ui {
class Window;
}

namespace vx::abc {

class IniClass {
public:
    IniClass() = default;
    virtual ~IniClass() = default;
    IniClass(const IniClass&) = delete;
    IniClass& operator=(const IniClass&) = delete;

    // The file, as GETINI names it (a bare name lives in the default INI folder).
    virtual void Init(std::string_view fileName);
    virtual void Kill();
    const std::string& fileName() const { return file_; }

    virtual std::string Fetch(std::string_view section, std::string_view key,
                              std::string_view defaultValue = {});
    // False (ERRORCODE set) when the value cannot be written.
    virtual bool Update(std::string_view section, std::string_view key, std::string_view value);

    // The window's position, size and whether it is maximised, from the procedure's section.
    // Position and size are each restored only whole and usable (numbers; a size above
    // zero); a restored position replaces centring.
    virtual void Fetch(std::string_view procedure, ui::Window& window);
    // Keeps the window's size (the one it is restored to when it is maximised), its
    // position unless it is still centred (never moved), and whether it is maximised.
    virtual bool Update(std::string_view procedure, ui::Window& window);

private:
    std::string file_;
};

} // namespace vx::abc
