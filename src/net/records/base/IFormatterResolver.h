#pragma once

#include "net/records/base/Formatter.h"
#include "net/records/base/TypeInfo.h"

namespace Wire {

// Gives the formatter of a type, or none. Every resolver decides once per type and keeps its
// answer; asking again gives the same formatter object.
class IFormatterResolver {
public:
    virtual ~IFormatterResolver() = default;

    virtual const IFormatter* GetFormatter(const TypeInfo& type) const = 0;

    template <class T>
    const IMessagePackFormatter<T>* GetFormatter() const {
        return static_cast<const IMessagePackFormatter<T>*>(GetFormatter(TypeOf<T>()));
    }
};

}  // namespace Wire
