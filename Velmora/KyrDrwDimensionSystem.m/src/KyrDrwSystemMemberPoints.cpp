/*
 * Keeps the points, type and measure of members while a Pass is open, so that repeated questions
 * during a layout are answered without asking the member again. Open passes form a chain from
 * current through _outer, and whoever changes a member must have it forgotten along that chain.
 */
#include "KyrDrwSystemMemberPoints.h"

namespace KyrDrwSystemMemberPoints {
namespace {
// Layout runs on the host's thread only.
Pass* current = nullptr;
}  // namespace

// The flags line and extension tell stored points from absent ones. The third extension point is
// fetched because GetPoints takes three arrays, but it is not kept.
Points ReadStored(KyrIDrwDimDimension* member) {
    Points points;
    double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
    if (KyrIDrwDimDimensionLine_var line = member->GetDimensionLine(); line) {
        line->GetPoints(a, b, c);
        points.d1 = {a[0], a[1]};
        points.d2 = {b[0], b[1]};
        points.d3 = {c[0], c[1]};
        points.line = true;
    }
    double e1[2] = {0, 0}, e2[2] = {0, 0}, e3[2] = {0, 0};
    if (KyrIDrwDimExtensionLine_var extension = member->GetExtensionLine(); extension) {
        extension->GetPoints(e1, e2, e3);
        points.e1 = {e1[0], e1[1]};
        points.e2 = {e2[0], e2[1]};
        points.extension = true;
    }
    return points;
}

Pass::Pass() : _outer(current) {
    // A pass opened within another comes from code that may change any member (a member's rebuild lining its
    // system up again): the outer passes read their members again.
    for (Pass* pass = _outer; pass; pass = pass->_outer) pass->_entries.clear();
    current = this;
}

// Passes must end in the reverse order of their creation, as local objects do, or current would
// name the wrong one.
Pass::~Pass() {
    current = _outer;
}

Pass* Pass::Current() {
    return current;
}

Pass::Entry& Pass::EntryOf(KyrIDrwDimDimension* member) {
    return _entries[member->GetImpl()];
}

// The reference points into the pass's own entry. Forgetting the member or opening an inner pass
// ends it, so take a copy before moving anything.
const Points& Pass::PointsOf(KyrIDrwDimDimension* member) {
    Entry& entry = EntryOf(member);
    if (!entry.read) {
        entry.points = ReadStored(member);
        entry.read = true;
    }
    return entry.points;
}

int Pass::TypeOf(KyrIDrwDimDimension* member) {
    Entry& entry = EntryOf(member);
    if (!entry.typed) {
        entry.type = member->GetDimType();
        entry.typed = true;
    }
    return entry.type;
}

double Pass::MeasureOf(KyrIDrwDimDimension* member) {
    Entry& entry = EntryOf(member);
    if (!entry.measured) {
        KyrIDrwDimValue_var value = member->GetValue();
        // A member without a value is remembered as 0.0.
        entry.measure = value ? value->GetValue() : 0.0;
        entry.measured = true;
    }
    return entry.measure;
}

void Pass::Forget(KyrIDrwDimDimension* member) {
    KyrBaseUnknown* key = member->GetImpl();
    for (Pass* pass = this; pass; pass = pass->_outer) pass->_entries.erase(key);
}
}  // namespace KyrDrwSystemMemberPoints
