// Walks the library's whole registration table: every entry must resolve as the host would use it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>
#include <string>

#include "KyrDictionary.h"
#include "KyrIBuild.h"
#include "KyrISpecObject.h"
#include "KyrRegistration.h"
#include "KyrSmartPtr.h"
#include "RegistrationWalk.h"
#include "VelmoraTest.h"

// Returns the first of an array of modules and writes their number to moduleCount; the tests index
// it only below that count.
extern "C" const KyrRegModule* KyrGetRegistrationModules(size_t* moduleCount);

class RegistrationTableTest : public VelmoraTest {
protected:
    // The library's entries of one kind, across its modules.
    static std::vector<const KyrRegEntry*> EntriesOfKind(int kind) {
        size_t count = 0;
        const KyrRegModule* modules = KyrGetRegistrationModules(&count);
        // The vector holds addresses inside the library's own table, not copies, so nothing here
        // has to be freed.
        std::vector<const KyrRegEntry*> entries;
        for (size_t m = 0; m < count; ++m)
            for (size_t i = 0; i < modules[m].count; ++i)
                if (modules[m].entries[i].kind == kind) entries.push_back(&modules[m].entries[i]);
        return entries;
    }
};

TEST_F(RegistrationTableTest, ModulesAreNamedOnceAndEntriesAreWellFormed) {
    size_t count = 0;
    const KyrRegModule* modules = KyrGetRegistrationModules(&count);
    std::set<std::string> names;
    for (size_t m = 0; m < count; ++m) {
        ASSERT_NE(nullptr, modules[m].name);
        // insert answers false in second when the name is already in the set, which is how a
        // module listed twice shows up.
        EXPECT_TRUE(names.insert(modules[m].name).second) << "module listed twice: " << modules[m].name;
        for (size_t i = 0; i < modules[m].count; ++i) {
            const KyrRegEntry& entry = modules[m].entries[i];
            SCOPED_TRACE(std::string(modules[m].name) + " entry " + std::to_string(i));
            // Each kind uses its own fields: an implementation needs its late type, interface
            // identifier and meta function, a creation function only create, and an interface must
            // also be found in the dictionary by name. A new kind needs a case here, or its
            // entries fail as unknown.
            switch (entry.kind) {
                case KyrRegImplementation:
                    EXPECT_NE(nullptr, entry.lateType);
                    EXPECT_NE(nullptr, entry.iid);
                    EXPECT_NE(nullptr, entry.meta);
                    break;
                case KyrRegCreationFunction:
                    EXPECT_NE(nullptr, entry.create);
                    break;
                case KyrRegInterface:
                    ASSERT_NE(nullptr, entry.iid);
                    EXPECT_NE(nullptr, KyrDictionary::FindInterface(entry.interfaceName));
                    break;
                default:
                    ADD_FAILURE() << "unknown entry kind " << entry.kind;
            }
        }
    }
}

TEST_F(RegistrationTableTest, EveryImplementationEntryResolvesOnANewObjectOfItsLateType) {
    std::vector<const KyrRegEntry*> entries = EntriesOfKind(KyrRegImplementation);
    // Without this an empty table would pass, as the loop below would have nothing to test.
    ASSERT_FALSE(entries.empty()) << "the library registers no implementation";
    for (const KyrRegEntry* entry : entries) {
        SCOPED_TRACE(std::string(entry->lateType) + " / " + entry->interfaceName + " <- " + entry->className);
        // A new object for each entry, so that a state prepared for one interface cannot help the
        // next one resolve.
        KyrBaseUnknown_var object = KyrAdopt(RegistrationWalk::NewObjectOfLateType(entry->lateType));
        ASSERT_TRUE(object != nullptr) << "no way to make an object of late type " << entry->lateType;
        // Has to come before QueryInterface, whose answer may depend on the state set up here.
        RegistrationWalk::MeetPrecondition(object.get(), *entry->iid);
        void* itf = nullptr;
        // Success leaves a counted reference in itf. Both ways out of the loop body have to
        // release it.
        ASSERT_EQ(S_OK, object->QueryInterface(*entry->iid, &itf));
        ASSERT_NE(nullptr, itf);
        if (*entry->iid == IID_KyrISpecObject) {
            // A feature answers its feature interface itself; what must reach the registered class is its build,
            // which runs the feature's KyrIBuild.
            EXPECT_EQ(static_cast<KyrISpecObject*>(itf), KyrISpecObject_var(object).get());
            // Released here because the continue below skips the release at the end of the loop.
            static_cast<KyrISpecObject*>(itf)->Release();
            KyrIBuild_var build(object);
            ASSERT_TRUE(build != nullptr);
            KyrBaseUnknown* builder = KyrSysDynamicCast(object, entry->className);
            ASSERT_NE(nullptr, builder);
            // The dictionary is asked by late type and build interface. Its cast, applied to the
            // registered class found on the object, has to give the very address the query
            // answered, which ties the build that runs to this entry.
            const KyrDictionaryEntry* buildEntry = KyrDictionary::Find(entry->lateType, IID_KyrIBuild);
            ASSERT_NE(nullptr, buildEntry);
            EXPECT_EQ(std::string(entry->className), buildEntry->className);
            EXPECT_EQ(buildEntry->cast(builder), static_cast<void*>(build.get()));
            continue;
        }
        // The answer is the registered class (the object itself or its extension) seen as the interface, and
        // that class's GetImpl is the object. The answer's reference is counted on the object.
        KyrBaseUnknown* implementer = KyrSysDynamicCast(object, entry->className);
        ASSERT_NE(nullptr, implementer);
        // Under multiple inheritance an interface can sit at another address than its class, so
        // the pointers are compared only after the entry's own cast.
        EXPECT_EQ(entry->cast(implementer), itf);
        EXPECT_EQ(object.get(), implementer->GetImpl());
        // itf is a void pointer and cannot be released itself, so its reference is given back
        // through the implementer.
        implementer->Release();
    }
}

TEST_F(RegistrationTableTest, ImplementingClassesDescribeThemselves) {
    for (const KyrRegEntry* entry : EntriesOfKind(KyrRegImplementation)) {
        SCOPED_TRACE(entry->className);
        // The meta field is a function; calling it yields the description that the entry is
        // compared with.
        KyrMetaClass* meta = entry->meta();
        ASSERT_NE(nullptr, meta);
        EXPECT_STREQ(entry->className, meta->GetClassName());
        EXPECT_STREQ("Velmora", meta->GetFramework());
        // The two comparisons accept a range of class types, so they rely on the enumeration
        // placing the extension types between Implementation and CacheExtension.
        EXPECT_GE(meta->GetClassType(), Implementation);
        EXPECT_LE(meta->GetClassType(), CacheExtension);
        EXPECT_GT(meta->GetInstanceSize(), 0u);
        // An implementation class extends no late type; an extension names one it extends.
        if (meta->GetClassType() == Implementation) {
            EXPECT_STREQ("KyrNull", meta->GetLateType());
        } else {
            EXPECT_STRNE("KyrNull", meta->GetLateType());
            // An extension may serve several late types. GetLateType only has to name one, while
            // the late type of this entry must be in the full list.
            const auto& extended = meta->GetExtendedTypes();
            EXPECT_NE(extended.end(), std::find(extended.begin(), extended.end(), std::string(entry->lateType)));
        }
    }
}

TEST_F(RegistrationTableTest, CreationFunctionsMakeTheirClass) {
    for (const KyrRegEntry* entry : EntriesOfKind(KyrRegCreationFunction)) {
        // Created by name through the dictionary and not by calling the entry's create directly,
        // so the test also covers the way from the class name to the function.
        KyrBaseUnknown_var made = KyrAdopt(KyrDictionary::CreateInstance(entry->className));
        ASSERT_TRUE(made != nullptr) << entry->className;
        EXPECT_TRUE(made->IsAKindOf(entry->className)) << entry->className;
    }
}
