// Shared set-up of the engine tests: a temporary program folder (with temp/) and a
// fresh settings file inside it. Needs no window system.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace tf::test {

class EngineEnv {
  public:
    EngineEnv();
    QString dir() const { return m_dir.path(); }

  private:
    QTemporaryDir m_dir;
};

} // namespace tf::test
