/// The error of a record that cannot be read or written.
#pragma once

#include <stdexcept>

namespace quorvane {

/// Its message says what is wrong, and under which key.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quorvane
