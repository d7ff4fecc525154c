/*
 * Forwards both directions to the generic text adapter, so a BigDouble's JSON form is defined in
 * one place.
 */
#include "base/big_double.h"
#include "base/json_codec.h"

namespace base {

Json JsonAdapter<BigDouble>::Write(const BigDouble& value) {
    return JsonTextAdapter<BigDouble>::Write(value);
}

JsonStatus JsonAdapter<BigDouble>::Read(const Json& json, BigDouble& value) {
    return JsonTextAdapter<BigDouble>::Read(json, value);
}

}  // namespace base
