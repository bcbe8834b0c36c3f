#include "kit/kit_access.h"

#include "kit/ez.h"
#include "kit/text.h"

#include <QApplication>

namespace kit {

namespace {

std::string& ProgramFolderOverride() {
    static std::string folder;
    return folder;
}

} // namespace

void SetProgramFolder(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    ProgramFolderOverride() = std::move(folder);
}

} // namespace kit

std::string EZ_APPPATH() {
    if (!kit::ProgramFolderOverride().empty()) return kit::ProgramFolderOverride();
    return kit::ToStdString(QCoreApplication::applicationDirPath()) + "/";
}

// The desktop has one beep: every sound name plays it.
void EZ_PLAYBEEP(std::string_view /*sound*/) {
    QApplication::beep();
}
