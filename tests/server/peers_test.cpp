/*
 * Reduces address texts to the two keys they count under. An IPv4 address and its IPv4-mapped IPv6
 * form give one pair, while an IPv6 address counts as its /64 inside its /48.
 */
#include "server/peers.h"

#include <gtest/gtest.h>

namespace vantrell::server {
namespace {

TEST(PeersTest, AnAddressCountsAloneAndInItsProvidersNetwork) {
  struct Case {
    const char* address;
    const char* counted;
    const char* network;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"198.51.100.77", "198.51.100.77", "198.51.100.0/24"},
           {"::ffff:198.51.100.77", "198.51.100.77", "198.51.100.0/24"},
           {"2001:db8:aa:bb:1:2:3:4", "2001:db8:aa:bb::/64", "2001:db8:aa::/48"},
           {"2001:db8:aa:ff::9", "2001:db8:aa:ff::/64", "2001:db8:aa::/48"},
           {"2001:db8:ab::1", "2001:db8:ab::/64", "2001:db8:ab::/48"},
       }) {
    const std::optional<IpAddress> address = IpAddress::Read(c.address);
    ASSERT_TRUE(address) << c.address;
    EXPECT_EQ(address->Counted(), c.counted) << c.address;
    EXPECT_EQ(address->Network(), c.network) << c.address;
    // NetworkOf starts from the counted text, so it must also read a prefix: "2001:db8:aa:bb::/64"
    // gives "2001:db8:aa::/48".
    EXPECT_EQ(NetworkOf(address->Counted()), c.network) << c.address;
  }
  // Text that is no address comes back unchanged.
  EXPECT_EQ(NetworkOf("not an address"), "not an address");
}

}  // namespace
}  // namespace vantrell::server
