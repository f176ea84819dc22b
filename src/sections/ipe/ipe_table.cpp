/*
 * Draws an I-profile from a looked-up record as one web box and two flange boxes, upright or
 * turned, and lists the nine-row table's properties.
 */
#include "ipe_table.h"

namespace veltra {

void ipeSHAPE(Drawing& d, const ProfileTable& table, std::string_view designation, double x, double y) {
  ProfileRecord r = LookupProfile(table, designation);
  double H = r[kH], bf = r[kBf], tf = r[kTf], tw = r[kTw];
  d.recshape(tw, H - 2 * tf, x, y);
  // Flanges are centred tf/2 inside the outer faces: with H=10 and tf=1 they sit at y±4.5 and meet
  // the web's ends at y±4.
  d.recshape(bf, tf, x, y + H / 2 - tf / 2);
  d.recshape(bf, tf, x, y - H / 2 + tf / 2);
}

void ipeSHAPE1(Drawing& d, const ProfileTable& table, std::string_view designation, double x, double y) {
  ProfileRecord r = LookupProfile(table, designation);
  double H = r[kH], bf = r[kBf], tf = r[kTf], tw = r[kTw];
  // The same three boxes with width and height, and x and y, swapped.
  d.recshape(H - 2 * tf, tw, x, y);
  d.recshape(tf, bf, x + H / 2 - tf / 2, y);
  d.recshape(tf, bf, x - H / 2 + tf / 2, y);
}

std::vector<std::string> IpePropertyLines(const std::string& designation) {
  return ProfilePropertyLines(IpeRows(), designation);
}

}  // namespace veltra
