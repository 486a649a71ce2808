// The five windows of Мерникс, created once at start-up in their order and
// kept until the program ends.
#pragma once

#include <memory>
#include <vector>

#include "app/Unit1.h"
#include "engine/Unit5.h"
#include "side/Unit2.h"
#include "side/Unit3.h"
#include "side/Unit4.h"

namespace mernix {

struct MernixWindows {
    // Declared in creation order, so they are destroyed in the reverse one.
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;
    std::unique_ptr<TForm2> form2;
    // Side windows added later, each made from its table (none yet).
    std::vector<std::unique_ptr<mernix::SideForm>> moreSideWindows;
    std::unique_ptr<TForm5> form5;
};

// Creates TForm1, TForm3, TForm4, TForm2 (and any later side window) and
// TForm5, in that order, all hidden, and wires the main window to the
// others. Closing the main window ends the program whatever other window is
// open.
MernixWindows createWindows();

}  // namespace mernix
