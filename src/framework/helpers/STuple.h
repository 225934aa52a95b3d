#pragma once

namespace Vormex {

/// Two or three values kept together.
template <class T1, class T2, class T3 = void>
struct STuple {
    T1 Value1;
    T2 Value2;
    T3 Value3;
};

template <class T1, class T2>
struct STuple<T1, T2, void> {
    T1 Value1;
    T2 Value2;
};

}  // namespace Vormex
