#pragma once
// The desktop's open and save-as dialogs. The filter is a file pattern such as "*.ac2"; the file
// name chosen comes back in the internal code page, empty when the user cancelled. The save-as
// dialog asks no question of its own about a file that exists: the program asks it.
#include <string>

class Window;

class FileDialog {
public:
    // Runs the dialog; 1 when a file was chosen.
    int Show();
    const std::string& FileName() const { return m_fileName; }
    // The pattern the desktop's dialog is given for the program's filter: "*.*" means every
    // file, also names without a dot (the desktop's "*.*" would hide them).
    static std::string DesktopFilter(const std::string& filter);
    // What the dialogs say of a name with a character that the internal code page lacks; the
    // program says the same of such a name given to it in another way (the command line).
    static const char* UnkeptNameText();

protected:
    FileDialog(Window* parent, const char* filter, const char* initialName, bool save);

private:
    Window* m_parent;
    std::string m_filter;
    std::string m_initialName;
    bool m_save;
    std::string m_fileName;
};

class OpenDialog : public FileDialog {
public:
    OpenDialog(Window* parent, const char* filter) : FileDialog(parent, filter, "", false) {}
};

class SaveAsDialog : public FileDialog {
public:
    SaveAsDialog(Window* parent, const char* initialName, const char* filter)
        : FileDialog(parent, filter, initialName, true) {}
};
