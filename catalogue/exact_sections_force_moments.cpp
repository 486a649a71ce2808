// Categories 4, 5, 8, 16 and 18: the exact definitions. The powers of the
// metric and 1959 lengths in the tables are already exact.
#include "catalogue/exact_tables.h"

namespace mernix::exact {

namespace {

constexpr long double kPoundForce = 4.4482216152605L;  // 0,45359237 кг × 9,80665 м/с²

constexpr ExactDefinition kMomentOfInertia[] = {
    tabled(C2(5), "", "соглашение 1959 г."), tabled(C2(6), "", "соглашение 1959 г."),
    tabled(C3(1), "", "соглашение 1959 г."), tabled(C3(2), "", "соглашение 1959 г."),
    tabled(C3(3), "", "соглашение 1959 г."), tabled(C3(4), "", "соглашение 1959 г."),
    tabled(C3(5), "", "соглашение 1959 г."), tabled(C3(6), "", "соглашение 1959 г."),
};

constexpr ExactDefinition kSectionModulus[] = {
    tabled(C2(5), "", "соглашение 1959 г."), tabled(C2(6), "", "соглашение 1959 г."),
    tabled(C3(1), "", "соглашение 1959 г."), tabled(C3(2), "", "соглашение 1959 г."),
    tabled(C3(3), "", "соглашение 1959 г."), tabled(C3(4), "", "соглашение 1959 г."),
    tabled(C3(5), "", "соглашение 1959 г."), tabled(C3(6), "", "соглашение 1959 г."),
};

constexpr ExactDefinition kForce[] = {
    tabled(C1(4), "1 т·м/с²", "система МТС"),
    tabled(C2(1), "", "g = 9,80665 м/с², МКМВ 1901"),
    tabled(C2(2), "", "g = 9,80665 м/с², МКМВ 1901"),
    tabled(C2(3), "", "g = 9,80665 м/с², МКМВ 1901"),
    tabled(C2(4), "1 гс", "g = 9,80665 м/с², МКМВ 1901"),
    tabled(C2(5), "1 кгс", "g = 9,80665 м/с², МКМВ 1901"),
    tabled(C2(6), "", "СГС"),
    worth(C3(1), kPoundForce, "1 фунт × g", "соглашение 1959 г."),
    worth(C3(2), 4448.2216152605L, "1000 фунтов-силы", "соглашение 1959 г."),
    worth(C3(3), 4448221.6152605L, "10^6 фунтов-силы", "соглашение 1959 г."),
    worth(C3(4), 0.138254954376L, "1 фунт × фут/с²", "соглашение 1959 г."),
};

constexpr ExactDefinition kBendingTorque[] = {
    worth(C3(1), 0.1129848290276167L, "1 фунт-сила × дюйм", "соглашение 1959 г."),
    worth(C3(2), 112.9848290276167L, "1000 фунтов-силы × дюйм", "соглашение 1959 г."),
    worth(C3(3), 112984.8290276167L, "10^6 фунтов-силы × дюйм", "соглашение 1959 г."),
    worth(C3(4), 112984829.0276167L, "10^9 фунтов-силы × дюйм", "соглашение 1959 г."),
    tabled(C3(5), "", "СГС"),
    worth(C3(6), 1.3558179483314004L, "1 фунт-сила × фут", "соглашение 1959 г."),
};

constexpr ExactDefinition kDynamicMoment[] = {
    tabled(C1(2), "", "g = 9,80665 м/с², МКМВ 1901"),
    tabled(C1(3), "", "g = 9,80665 м/с², МКМВ 1901"),
    worth(C2(1), 9.80665L, "1 кгс × м × с²", "g = 9,80665 м/с², МКМВ 1901"),
    tabled(C2(2), "", "СГС"),
    worth(C3(1), 0.0002926396534292L, "1 фунт × дюйм²", "соглашение 1959 г."),
    worth(C3(2), 1.3558179483314004L, "1 слаг × фут²", "соглашение 1959 г."),
};

}  // namespace

CategoryDefinitions momentOfInertia() { return {"м⁴", "СИ", kMomentOfInertia}; }
CategoryDefinitions sectionModulus() { return {"м³", "СИ", kSectionModulus}; }
CategoryDefinitions force() { return {"Н", "СИ", kForce}; }
CategoryDefinitions bendingTorque() { return {"Н·м", "СИ; g = 9,80665 м/с² (МКМВ 1901)", kBendingTorque}; }
CategoryDefinitions dynamicMoment() { return {"кг·м²", "СИ", kDynamicMoment}; }

}  // namespace mernix::exact
