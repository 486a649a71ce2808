#include "cli/usage_text.h"

#ifndef MERNIX_VERSION
#error "MERNIX_VERSION comes from the build"
#endif

namespace mernix::cli {

const std::string_view kHelpText =
    "Usage:\n"
    "  mernix-cli list [--category N] [--search TEXT]\n"
    "  mernix-cli convert --category N --slot SLOT [options] [--] VALUE\n"
    "  mernix-cli convert [--category N] [options] [--] VALUE UNIT\n"
    "  mernix-cli convert [options] VALUE UNIT --to TO\n"
    "  mernix-cli convert --batch [options]\n"
    "  mernix-cli [options] PHRASE\n"
    "  mernix-cli --help | --version\n"
    "\n"
    "Converts VALUE, entered beside one unit, into every unit of its category,\n"
    "exactly as the Мерникс window prints them after Enter.\n"
    "\n"
    "list      one line per unit: N<TAB>SLOT<TAB>NAME, in fill order;\n"
    "          --search TEXT: only the units whose name contains TEXT\n"
    "convert   one line per unit of the category: SLOT<TAB>TEXT<TAB>NAME\n"
    "          UNIT is a unit name as `list` shows it, upper or lower case,\n"
    "          \"е\" for \"ё\" and Latin look-alike letters alike; a name used by\n"
    "          several units is refused with their N:SLOT forms (--category\n"
    "          narrows it)\n"
    "--to TO   prints only the text of unit TO (a name or a SLOT) of the\n"
    "          same category\n"
    "--batch   reads lines N<TAB>SLOT<TAB>VALUE from standard input and answers\n"
    "          each with its rows and an empty line, or ERROR<TAB>message\n"
    "PHRASE    one quoted argument such as \"3 аршина в метрах\" or \"5 ft in cm\":\n"
    "          one line \"3 аршина = 2,1336 метра\"; without a to-unit, one line\n"
    "          for each of up to five usual units of the category; several\n"
    "          parts in (\"2 аршина 5 вершков в см\", \"5'3\\\" in cm\") and several\n"
    "          units out (\"1,83 м в аршинах и вершках\") are read too\n"
    "\n"
    "Options (anywhere, before the command word too; a negative VALUE goes after\n"
    "--, which ends them; list takes the display options and ignores them):\n"
    "  --category N         category 1 to 30\n"
    "  --slot SLOT          slot such as C1:4 or H2:1\n"
    "  --format F           general (default), exponent, fixed or number\n"
    "  --precision P        significant digits, 2 to 16 (default 5)\n"
    "  --digits D           0 to 15 (default 3): fraction digits in fixed and\n"
    "                       number, least exponent digits in general and exponent\n"
    "  --group-sep CHAR     digit-grouping character of the number notation\n"
    "                       (default: the locale's; an empty text for none)\n"
    "  --definitions SET    tables (default): the units as the window's tables\n"
    "                       define them; exact: as SI, the 1959 yard and pound\n"
    "                       and the other defining sources give them\n"
    "\n"
    "VALUE uses the decimal comma: 12,5 or -1,5e3.\n"
    "Exit status: 0 done; 1 a value that is not a number or an arithmetic\n"
    "error (message on standard error); 2 a usage error.\n";

const std::string_view kVersionText = "mernix-cli " MERNIX_VERSION "\n";

}  // namespace mernix::cli
