// A down-cast that first tries the object's exact class. When the object is of class T itself, the whole object
// (dynamic_cast<void*>, a read of the vtable's offset) is the T, and no walk of the class hierarchy is needed;
// an object of any other class, a class derived from T included, goes through dynamic_cast as before.
#pragma once
#include <typeinfo>

template <class T, class B>
T* KyrExactCast(B* object) {
    if (!object) return nullptr;
    if (typeid(*object) == typeid(T)) return static_cast<T*>(dynamic_cast<void*>(object));
    return dynamic_cast<T*>(object);
}
