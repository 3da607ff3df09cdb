/*
 * Throws the error for an empty handle, naming the function concerned.
 */
#include "platform/scene/Ref.h"

#include <stdexcept>
#include <string>

void ThrowEmptyRef(const char* where) {
    throw std::logic_error(std::string("empty handle in ") + where);
}
