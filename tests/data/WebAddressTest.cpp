#include "data/WebAddress.h"

#include <gtest/gtest.h>

namespace vasker {
namespace {

TEST(WebAddress, AnAddressWithSchemeAndHostIsSecure) {
    EXPECT_TRUE(secureURL("https://example.ca"));
    EXPECT_TRUE(secureURL("https://example.ca/data/file%20one.csv?year=2016&lang=fr#notes"));
    EXPECT_TRUE(secureURL("https://EXAMPLE.ca:8443/"));
    EXPECT_TRUE(secureURL("https://192.0.2.1/"));
    EXPECT_TRUE(secureURL("https://[2001:db8::1]/"));
}

TEST(WebAddress, TheSchemeIsComparedExactly) {
    EXPECT_FALSE(secureURL("http://example.ca"));
    EXPECT_FALSE(secureURL("HTTPS://example.ca"));
    EXPECT_FALSE(secureURL("Https://example.ca"));
    EXPECT_FALSE(secureURL("ftps://example.ca"));
    EXPECT_FALSE(secureURL("//example.ca"));
    EXPECT_FALSE(secureURL("example.ca"));
}

TEST(WebAddress, AHostIsRequired) {
    EXPECT_FALSE(secureURL("https:"));
    EXPECT_FALSE(secureURL("https://"));
    EXPECT_FALSE(secureURL("https:///path"));
    EXPECT_FALSE(secureURL("https://:443/"));
    EXPECT_FALSE(secureURL("https:example.ca"));
    EXPECT_FALSE(secureURL("https:/example.ca"));
}

TEST(WebAddress, NoUserAndNoPasswordAreAccepted) {
    EXPECT_FALSE(secureURL("https://user@example.ca"));
    EXPECT_FALSE(secureURL("https://user:password@example.ca"));
    EXPECT_FALSE(secureURL("https://:password@example.ca"));
    EXPECT_FALSE(secureURL("https://@example.ca"));
    EXPECT_TRUE(secureURL("https://example.ca/@user"));
}

TEST(WebAddress, ATextThatIsNoURLIsNotSecure) {
    EXPECT_FALSE(secureURL(""));
    EXPECT_FALSE(secureURL(" https://example.ca"));
    EXPECT_FALSE(secureURL("https://example.ca "));
    EXPECT_FALSE(secureURL("https://example.ca/a b"));
    EXPECT_FALSE(secureURL("https://example.ca/%zz"));
    EXPECT_FALSE(secureURL("https://exam\nple.ca"));
    EXPECT_FALSE(secureURL("https://[2001:db8::1/"));
    EXPECT_FALSE(secureURL(std::string_view("https://example.ca\0", 19)));
}

} // namespace
} // namespace vasker
