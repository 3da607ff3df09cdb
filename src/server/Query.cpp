#include "server/Query.h"

#include <boost/url/params_view.hpp>
#include <boost/url/parse_query.hpp>
// Boost.URL is built here, into the server, so that nothing else has to be linked for it.
#include <boost/url/src.hpp>

std::string QueryParameter(std::string_view query, std::string_view name) {
    const auto parsed = boost::urls::parse_query(query);
    if (!parsed) return {};
    // A form's "+" is a space.
    const boost::urls::params_view params(*parsed, boost::urls::encoding_opts(true));
    const auto found = params.find(name);
    return found == params.end() ? std::string() : (*found).value;
}
