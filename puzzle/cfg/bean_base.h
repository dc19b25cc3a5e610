// The root of every generated config record: a record knows its text form and its type id.
#pragma once

#include <cstdint>
#include <string>

namespace cfg {

class BeanBase {
public:
    virtual ~BeanBase() = default;

    [[nodiscard]] virtual std::string ToString() const = 0;
    [[nodiscard]] virtual int32_t GetTypeId() const = 0;

protected:
    BeanBase() = default;
    BeanBase(const BeanBase&) = default;
    BeanBase(BeanBase&&) = default;
    BeanBase& operator=(const BeanBase&) = default;
    BeanBase& operator=(BeanBase&&) = default;
};

} // namespace cfg
