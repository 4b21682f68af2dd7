/*
 * Walks the modules in table order and hands each entry to the dictionary according to its kind,
 * then calls the entry's meta function where the entry has one. The result counts the entries
 * dispatched, whatever the dictionary made of them.
 */
#include "KyrRegistration.h"

#include "KyrDictionary.h"

size_t KyrRunRegistration(const KyrRegModule* modules, size_t moduleCount) {
    size_t run = 0;
    for (size_t m = 0; m < moduleCount; ++m) {
        const KyrRegModule& module = modules[m];
        for (size_t i = 0; i < module.count; ++i) {
            const KyrRegEntry& entry = module.entries[i];
            switch (entry.kind) {
                case KyrRegImplementation: {
                    KyrDictionaryEntry added;
                    // Null names are stored as empty text; a null iid leaves the field as
                    // KyrDictionaryEntry built it.
                    added.lateType = entry.lateType ? entry.lateType : "";
                    added.interfaceName = entry.interfaceName ? entry.interfaceName : "";
                    if (entry.iid) added.iid = *entry.iid;
                    added.className = entry.className ? entry.className : "";
                    added.creationName = entry.creationName ? entry.creationName : "";
                    added.meta = entry.meta;
                    added.create = entry.create;
                    added.cast = entry.cast;
                    KyrDictionary::AddImplementation(added);
                    if (entry.meta) entry.meta();
                    break;
                }
                case KyrRegCreationFunction:
                    KyrDictionary::AddCreationFunction(entry.className, entry.create);
                    if (entry.meta) entry.meta();
                    break;
                case KyrRegInterface:
                    KyrDictionary::DeclareInterface(entry.interfaceName, *entry.iid);
                    if (entry.meta) entry.meta();
                    break;
                default:
                    // Inside the switch, continue moves on to the next entry and so skips ++run:
                    // entries of kinds 1, 9 and 3 answer 2.
                    continue;
            }
            ++run;
        }
    }
    return run;
}
