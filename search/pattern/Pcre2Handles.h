// Owners of PCRE2's objects, so that each is freed on every path.
#pragma once
#include <pcre2.h>

#include <memory>

namespace qs::pattern {

template <typename Object, void (*Free)(Object*)>
struct Pcre2Deleter {
    void operator()(Object* object) const { Free(object); }
};

using Pcre2CompileContext =
    std::unique_ptr<pcre2_compile_context, Pcre2Deleter<pcre2_compile_context, pcre2_compile_context_free>>;
using Pcre2Code = std::unique_ptr<pcre2_code, Pcre2Deleter<pcre2_code, pcre2_code_free>>;
using Pcre2MatchContext =
    std::unique_ptr<pcre2_match_context, Pcre2Deleter<pcre2_match_context, pcre2_match_context_free>>;
using Pcre2MatchData = std::unique_ptr<pcre2_match_data, Pcre2Deleter<pcre2_match_data, pcre2_match_data_free>>;

}  // namespace qs::pattern
