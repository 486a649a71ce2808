// The main window's "Точные определения" remembered between runs, in the
// user's own configuration folder ($XDG_CONFIG_HOME/mernix/mernix.conf,
// by default ~/.config/mernix/mernix.conf).
#pragma once

#include <QString>

#include "catalogue/definitions.h"

namespace mernix {

// The file the choice is kept in.
QString definitionsSettingPath();

// The set last chosen; the tables when nothing (or nothing readable) is kept.
Definitions loadDefinitionsSetting();

// Keeps the choice for the next run. A folder that cannot be written keeps
// nothing; the window goes on with the choice all the same.
void saveDefinitionsSetting(Definitions set);

}  // namespace mernix
