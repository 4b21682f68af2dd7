/*
 * Gives the copy-and-paste protocol its default answers: boundaries are collected, Extract and
 * Paste hand back new lists of the same objects, creation and update report success, and linking
 * is declined. Both boundary methods go through AppendOnce, whose 0 or 1 they add up to the count
 * they answer.
 */
#include "ObjectCCP_SPEC.h"

KyrImplementClass(ObjectCCP_SPEC, Implementation, KyrBaseUnknown, KyrNull);

namespace {
int ListDraftingFormats(KyrListValKyrFormat& formats) {
    int count = 0;
    for (const char* name : {"KyrPrtCont", "KyrTlvDrwCont", "KyrWqsDrwCont", "KyrDrwTlvCont"}) {
        formats.Append(KyrFormat::Get(name));
        ++count;
    }
    return count;
}
}  // namespace

// A null element answers 0, so callers can pass list entries unchecked.
int ObjectCCP_SPEC::AppendOnce(KyrListValKyrBaseUnknown_var& boundary, KyrBaseUnknown* element) {
    if (!element) return 0;
    for (const KyrBaseUnknown_var& entry : boundary)
        if (entry && KyrOmxAreCOMEqual(entry, element)) return 0;
    boundary.Append(KyrBaseUnknown_var(element));
    return 1;
}

int ObjectCCP_SPEC::ListExtractFormats(KyrListValKyrFormat& formats) {
    return ListDraftingFormats(formats);
}

int ObjectCCP_SPEC::BoundaryExtract(KyrListValKyrBaseUnknown_var& boundary, const KyrListValKyrBaseUnknown_var* objects,
                                    const KyrFormat*) {
    // The object itself goes first. Starting from an empty boundary, a list naming this object and
    // one other gives two entries and the answer 2, as the repeat adds 0.
    int added = AppendOnce(boundary, GetImpl());
    if (objects)
        for (const KyrBaseUnknown_var& object : *objects) added += AppendOnce(boundary, object);
    return added;
}

KyrListValKyrBaseUnknown_var* ObjectCCP_SPEC::Extract(KyrListValKyrBaseUnknown_var& objects, const KyrFormat*) {
    return new KyrListValKyrBaseUnknown_var(objects);
}

int ObjectCCP_SPEC::ListPasteFormats(KyrListValKyrFormat& formats) {
    return ListDraftingFormats(formats);
}

KyrListValKyrBaseUnknown_var* ObjectCCP_SPEC::Paste(KyrListValKyrBaseUnknown_var& objects,
                                                    KyrListValKyrBaseUnknown_var*, const KyrFormat*) {
    // The target is ignored and no object is duplicated: the new list refers to the very objects
    // passed in. A derived class that must make copies has to override this.
    return new KyrListValKyrBaseUnknown_var(objects);
}

int ObjectCCP_SPEC::Create(KyrBaseUnknown_Associations&, const KyrFormat*, KyrListValKyrBaseUnknown_var*) {
    return 1;
}

int ObjectCCP_SPEC::Update(KyrBaseUnknown_Associations&, const KyrFormat*, KyrListValKyrBaseUnknown_var*) {
    return 1;
}

// Offering no link format agrees with Link, which answers null.
int ObjectCCP_SPEC::ListLinkFormats(KyrListValKyrFormat&) {
    return 0;
}

KyrListValKyrBaseUnknown_var* ObjectCCP_SPEC::Link(KyrListValKyrBaseUnknown_var&, KyrListValKyrBaseUnknown_var*,
                                                   const KyrFormat*) {
    return nullptr;
}

int ObjectCCP_SPEC::ListRemoveFormats(KyrListValKyrFormat&) {
    return 0;
}

int ObjectCCP_SPEC::BoundaryRemove(KyrListValKyrBaseUnknown_var& boundary, const KyrListValKyrBaseUnknown_var* objects,
                                   const KyrFormat*) {
    // Unlike BoundaryExtract, this does not add the object itself, so a null list answers 0.
    int added = 0;
    if (objects)
        for (const KyrBaseUnknown_var& object : *objects) added += AppendOnce(boundary, object);
    return added;
}

int ObjectCCP_SPEC::Remove(KyrListValKyrBaseUnknown_var& objects, const KyrFormat*) {
    // Leaves the objects as they are; the answer only tells whether the list held something.
    return objects.Size() > 0 ? 1 : 0;
}
