#pragma once

namespace Engine {

class Checker;
class Fields;

/// What components and assets have in common: they are written in data files.
class Described {
public:
    /// Names each field once; loading, copying and checking all come from this. An override calls its base first.
    virtual void Describe(Fields& /*fields*/) {}
    /// Rules that look at more than one field or at other data. Runs at start, on the data, once all of it is loaded.
    virtual void Check(const Checker& /*check*/) {}

protected:
    ~Described() = default;
};

}  // namespace Engine
