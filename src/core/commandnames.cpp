/*
 * Builds each name list by including commandnames.def with one macro expanded to a string literal
 * and the other two to nothing. Each list therefore follows the .def file's order and matches the
 * constants the header makes from the same file.
 */
#include "core/commandnames.h"

namespace tf {

QStringList MenuNames() {
    return {
#define TF_MENU_NAME(name) QStringLiteral(#name),
#define TF_TOOLBAR_NAME(name)
#define TF_BUTTON_KEY(name, key)
#include "core/commandnames.def"
#undef TF_MENU_NAME
#undef TF_TOOLBAR_NAME
#undef TF_BUTTON_KEY
    };
}

QStringList BarNames() {
    return {
#define TF_MENU_NAME(name)
#define TF_TOOLBAR_NAME(name) QStringLiteral(#name),
#define TF_BUTTON_KEY(name, key)
#include "core/commandnames.def"
#undef TF_MENU_NAME
#undef TF_TOOLBAR_NAME
#undef TF_BUTTON_KEY
    };
}

QStringList ButtonKeys() {
    return {
#define TF_MENU_NAME(name)
#define TF_TOOLBAR_NAME(name)
#define TF_BUTTON_KEY(name, key) QStringLiteral(key),
#include "core/commandnames.def"
#undef TF_MENU_NAME
#undef TF_TOOLBAR_NAME
#undef TF_BUTTON_KEY
    };
}

} // namespace tf
