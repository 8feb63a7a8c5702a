/*
 * Prepares each engine test's surroundings inside a fresh temporary folder: a temp subfolder, the
 * program folders there, and a settings file and a session file that live in it.
 */
#include "support/engine/engineenv.h"

#include "core/engine/appglobals.h"
#include "core/engine/session.h"
#include "core/engine/settingsstore.h"

#include <QDir>

namespace tf::test {

EngineEnv::EngineEnv() {
    QDir(m_dir.path()).mkpath("temp");
    InitProgramFolders(m_dir.path());
    SetSettingsFile(m_dir.path() + "/settings.conf");
    SetSessionFile(m_dir.path() + "/session.json");
}

} // namespace tf::test
