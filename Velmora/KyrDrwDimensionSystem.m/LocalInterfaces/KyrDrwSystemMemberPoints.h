// The stored points of a system member as the layout engines and the system's reference read them.
#pragma once
#include <unordered_map>

#include "KyrIDrwDimDimension.h"
#include "KyrMathPoint2D.h"

namespace KyrDrwSystemMemberPoints {
// The dimension-line points (d1, d2 and d3, the centre of an angular member) and the extension-line anchors (e1,
// e2), each part flagged when the member has it (its points are left at the origin otherwise).
struct Points {
    KyrMathPoint2D d1, d2, d3, e1, e2;
    bool line = false, extension = false;
};

// The points as the member stores them now.
Points ReadStored(KyrIDrwDimDimension* member);

// One layout pass over a system: while it is open (on the caller's stack, innermost first), each member's points
// and dimension type are read from the member once and answered again from what was read, until the pass is told
// the member moved. A pass spares the engine reading every member's stored data through its early objects several
// times per line-up; it is opened only around code that tells of its changes to members through Moved. A move
// told reaches every open pass, and a pass opened within others makes them read their members again.
class Pass {
public:
    Pass();
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
    // The innermost open pass, null when none is.
    static Pass* Current();

    const Points& PointsOf(KyrIDrwDimDimension* member);
    int TypeOf(KyrIDrwDimDimension* member);
    // The measured value of the member (0.0 without value part).
    double MeasureOf(KyrIDrwDimDimension* member);
    // The member's stored points changed: they are read again when asked, in this pass and the outer ones.
    void Forget(KyrIDrwDimDimension* member);

private:
    struct Entry {
        Points points;
        int type = 0;
        double measure = 0.0;
        bool read = false, typed = false, measured = false;
    };
    Entry& EntryOf(KyrIDrwDimDimension* member);
    std::unordered_map<const KyrBaseUnknown*, Entry> _entries;
    Pass* _outer = nullptr;
};

// The member's points: from the open pass when there is one, else as stored.
inline Points Read(KyrIDrwDimDimension* member) {
    if (Pass* pass = Pass::Current()) return pass->PointsOf(member);
    return ReadStored(member);
}

// The member's dimension type: from the open pass when there is one, else as stored.
inline int Type(KyrIDrwDimDimension* member) {
    if (Pass* pass = Pass::Current()) return pass->TypeOf(member);
    return member->GetDimType();
}

// The member's measured value (0.0 without value part): from the open pass when there is one.
inline double Measure(KyrIDrwDimDimension* member) {
    if (Pass* pass = Pass::Current()) return pass->MeasureOf(member);
    KyrIDrwDimValue_var value = member->GetValue();
    return value ? value->GetValue() : 0.0;
}

// Tells the open pass, if any, that the member's stored points changed.
inline void Moved(KyrIDrwDimDimension* member) {
    if (Pass* pass = Pass::Current()) pass->Forget(member);
}

// Angular members with these sectors take their first and second points in swapped order.
inline bool SwappedSector(KyrIDrwDimDimension* member) {
    if (Type(member) != 4) return false;
    int sector = -1;
    member->GetAngleSector(sector);
    return sector == 1 || sector == 3 || sector == 4 || sector == 6;
}
}  // namespace KyrDrwSystemMemberPoints
