// The schematic follows the network the response uses: every part of every
// kind of way is drawn once, with the value the network holds, and the lines
// of the drawing join the parts' ends exactly as the network's nodes do. A
// part renamed or added in the network shows up; a network that is not a
// ladder is refused. The SVG is well-formed and holds every part.
#include "design/schematic.h"

#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "design/response.h"

namespace kordax::design {
namespace {

Way DrawnWay(FilterType type, int order, Alignment alignment, double f1, double f2) {
    Way w;
    w.filter = {type, order, alignment, f1, f2, 8};
    w.load.kind = LoadKind::VoiceCoil;
    w.load.coil = {6.2, 0.9e-3, 38, 0.45, 4.1};
    return w;
}

std::vector<Way> EveryKindOfDrawnWay() {
    std::vector<Way> ways;
    Way lp = DrawnWay(FilterType::LowPass, 4, Alignment::LinkwitzRiley, 2000, 0);
    lp.zobel = lp.notch = true;
    lp.lpad_db = 3;
    ways.push_back(lp);
    Way hp = DrawnWay(FilterType::HighPass, 3, Alignment::Butterworth, 3000, 0);
    hp.lpad_db = 6;
    hp.parts.values = PartValues::StandardWithCoilResistance;
    ways.push_back(hp);
    Way bp = DrawnWay(FilterType::BandPass, 2, Alignment::Bessel, 400, 3500);
    bp.zobel = true;
    bp.parts = {PartValues::Standard, ESeries::E24, 0.8};
    ways.push_back(bp);
    Way sb = DrawnWay(FilterType::SeriesBandPass, 1, Alignment::Butterworth, 300, 4000);
    sb.notch = true;
    ways.push_back(sb);
    Way first = DrawnWay(FilterType::HighPass, 1, Alignment::Butterworth, 2500, 0);
    ways.push_back(first);
    // A driver in a vented box: its model has nodes of its own.
    Way boxed = DrawnWay(FilterType::LowPass, 2, Alignment::LinkwitzRiley, 2500, 0);
    boxed.load.kind = LoadKind::Driver;
    boxed.driver.ts = {38, 0.42, 3.1, 0, 0.030, 6.4, 0.9e-3, 0.022, 0};
    boxed.driver.box.kind = BoxKind::Vented;
    boxed.driver.box.vb = 0.025;
    boxed.driver.box.fb = 40;
    boxed.driver.box.q_loss = 7;
    boxed.driver.box.port.area = 0.002;
    boxed.zobel = true;
    ways.push_back(boxed);
    // Parts set by hand, with a coil's resistance and a capacitor's ESR.
    Way owned = lp;
    owned.set_parts = {{"L1", 1.5e-3}, {"C2", 6.8e-6}, {"Cz", 10e-6}};
    owned.set_resistance = {{"L1", 0.42}, {"C2", 0.05}};
    ways.push_back(owned);
    return ways;
}

// The drawing's electrical nodes: ends of parts and wires that meet, or an
// end that lies on a wire.
class DrawnNodes {
  public:
    explicit DrawnNodes(const Schematic& s) {
        const auto add = [&](SchematicPoint p) {
            for (std::size_t i = 0; i < points_.size(); ++i)
                if (Same(points_[i], p)) return;
            points_.push_back(p);
        };
        for (const SchematicPart& p : s.parts) {
            add(p.a);
            add(p.b);
        }
        for (const SchematicWire& w : s.wires) {
            add(w.from);
            add(w.to);
        }
        add(s.input);
        add(s.ret);
        root_.resize(points_.size());
        std::iota(root_.begin(), root_.end(), std::size_t{0});
        for (const SchematicWire& w : s.wires) {
            const std::size_t a = Index(w.from);
            for (std::size_t i = 0; i < points_.size(); ++i)
                if (OnWire(points_[i], w)) root_[Find(i)] = Find(a);
        }
    }
    std::size_t Of(SchematicPoint p) { return Find(Index(p)); }

  private:
    static bool Same(SchematicPoint a, SchematicPoint b) {
        return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9;
    }
    static bool OnWire(SchematicPoint p, const SchematicWire& w) {
        const double lo_x = std::min(w.from.x, w.to.x), hi_x = std::max(w.from.x, w.to.x);
        const double lo_y = std::min(w.from.y, w.to.y), hi_y = std::max(w.from.y, w.to.y);
        return p.x >= lo_x - 1e-9 && p.x <= hi_x + 1e-9 && p.y >= lo_y - 1e-9 &&
               p.y <= hi_y + 1e-9 && (lo_x == hi_x || lo_y == hi_y);
    }
    std::size_t Index(SchematicPoint p) const {
        for (std::size_t i = 0; i < points_.size(); ++i)
            if (Same(points_[i], p)) return i;
        ADD_FAILURE() << "a point that is not drawn";
        return 0;
    }
    std::size_t Find(std::size_t i) {
        while (root_[i] != i) i = root_[i] = root_[root_[i]];
        return i;
    }
    std::vector<SchematicPoint> points_;
    std::vector<std::size_t> root_;
};

// Every element is drawn once with its value; the drawing joins them as the
// network does, node for node; the line's parts are the ones the builder
// put in the line, left to right in its order; the driver's model is one box.
TEST(Schematic, DrawsTheNetworkAsBuilt) {
    for (const Way& way : EveryKindOfDrawnWay()) {
        const WayCircuit c = BuildWay(way, {});
        const Schematic s = DrawNetwork(c.network, c.driver, "way");
        const std::string what = std::string(Name(way.filter.type)) + " " +
                                 std::to_string(way.filter.order) + " with " +
                                 std::to_string(s.parts.size()) + " drawn";
        std::map<std::string, const SchematicPart*> drawn;
        for (const SchematicPart& p : s.parts) {
            EXPECT_TRUE(drawn.emplace(p.name, &p).second) << what << ": " << p.name << " twice";
        }
        ASSERT_TRUE(drawn.contains("driver")) << what;
        EXPECT_EQ(drawn.at("driver")->from, c.driver);
        EXPECT_EQ(drawn.at("driver")->to, Network::kReturn);

        DrawnNodes nodes(s);
        std::map<int, std::size_t> node_to_drawn{{Network::kInput, nodes.Of(s.input)},
                                                 {Network::kReturn, nodes.Of(s.ret)}};
        const auto same_node = [&](int node, SchematicPoint at, const std::string& part) {
            const std::size_t d = nodes.Of(at);
            const auto [it, fresh] = node_to_drawn.emplace(node, d);
            EXPECT_EQ(it->second, d) << what << ": " << part << "'s end at node " << node;
        };
        std::size_t parts = 0;
        double last_series_x = -1;
        for (const Element& e : c.network.Elements()) {
            if (e.role == PartRole::Driver) continue;
            ++parts;
            ASSERT_TRUE(drawn.contains(e.name)) << what << ": " << e.name << " not drawn";
            const SchematicPart& p = *drawn.at(e.name);
            EXPECT_EQ(p.from, e.a);
            EXPECT_EQ(p.to, e.b);
            same_node(e.a, p.a, e.name);
            same_node(e.b, p.b, e.name);
            EXPECT_EQ(p.series, InSeries(e.role)) << what << ": " << e.name;
            if (p.series) {
                EXPECT_EQ(p.a.y, p.b.y);
                EXPECT_GT(p.a.x, last_series_x) << what << ": " << e.name << " out of order";
                last_series_x = p.a.x;
            } else {
                EXPECT_EQ(p.a.x, p.b.x);
            }
            EXPECT_FALSE(p.value.empty());
            EXPECT_EQ(p.resistance.empty(), e.kind == ElementKind::Resistor || e.resistance == 0)
                << what << ": " << e.name;
        }
        same_node(c.driver, drawn.at("driver")->a, "driver");
        same_node(Network::kReturn, drawn.at("driver")->b, "driver");
        EXPECT_EQ(s.parts.size(), parts + 1) << what;
        // Different nodes of the network are different nodes of the drawing.
        std::set<std::size_t> distinct;
        for (const auto& [node, d] : node_to_drawn) distinct.insert(d);
        EXPECT_EQ(distinct.size(), node_to_drawn.size()) << what << ": two nodes drawn as one";
    }
}

// The labels are the values the response uses: a coil set by hand with its
// resistance, a capacitor's ESR, standard values where the way buys them.
TEST(Schematic, LabelsThePartsWithTheValuesTheResponseUses) {
    Way w = EveryKindOfDrawnWay().back();
    w.parts.values = PartValues::Standard;
    const WayCircuit c = BuildWay(w, {});
    const Schematic s = DrawNetwork(c.network, c.driver, "woofer");
    std::map<std::string, SchematicPart> by_name;
    for (const SchematicPart& p : s.parts) by_name[p.name] = p;
    EXPECT_EQ(by_name.at("L1").value, "1.5 mH");
    EXPECT_EQ(by_name.at("L1").resistance, "0.42 Ω");
    EXPECT_EQ(by_name.at("C2").value, "6.8 µF");
    EXPECT_EQ(by_name.at("C2").resistance, "0.05 Ω");
    EXPECT_EQ(by_name.at("Cz").value, "10 µF");
    EXPECT_EQ(by_name.at("Cz").resistance, "");
    // LR4 at 2 kHz into 8 Ω: L2 is 600.2 µH (the bill), bought as E12's 560 µH.
    EXPECT_EQ(by_name.at("L2").value, "560 µH");
}

// The drawing is read off the network, whatever names and parts it has.
TEST(Schematic, FollowsANetworkBuiltByHand) {
    Network n;
    const int a = n.AddNode(), b = n.AddNode(), x = n.AddNode(), y = n.AddNode();
    n.AddInductor(Network::kInput, a, 1e-3, 0.3, "Lmine", PartRole::FilterSeries);
    n.AddCapacitor(a, Network::kReturn, 10e-6, "Cmine", PartRole::FilterShunt);
    n.AddResistor(a, b, 2.2, "Rseries", PartRole::LPadSeries);
    n.AddResistor(b, x, 5.6, "Rchain", PartRole::ZobelR);
    n.AddInductor(x, y, 2e-3, 0, "Lchain", PartRole::NotchL);
    n.AddCapacitor(y, Network::kReturn, 47e-6, 0.2, "Cchain", PartRole::NotchC);
    n.AddResistor(b, Network::kReturn, 8, "load", PartRole::Driver);
    const Schematic s = DrawNetwork(n, b, "mine");
    std::vector<std::string> names;
    for (const SchematicPart& p : s.parts) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Lmine", "Cmine", "Rseries", "Rchain", "Lchain",
                                               "Cchain", "driver"}));
    // The chain hangs in one column, one part under the other.
    std::map<std::string, SchematicPart> by_name;
    for (const SchematicPart& p : s.parts) by_name[p.name] = p;
    EXPECT_EQ(by_name.at("Rchain").b, by_name.at("Lchain").a);
    EXPECT_EQ(by_name.at("Lchain").b, by_name.at("Cchain").a);
    EXPECT_EQ(by_name.at("Cchain").b.y, s.ret.y);
    EXPECT_FALSE(by_name.at("Rseries").series == by_name.at("Rchain").series);
    EXPECT_EQ(by_name.at("Cchain").resistance, "0.2 Ω");
    const std::string svg = SchematicSvg(std::vector<Schematic>{s});
    for (const std::string& name : names)
        EXPECT_NE(svg.find("id=\"" + name + "\""), std::string::npos) << name;
}

TEST(Schematic, RefusesANetworkThatIsNotALadder) {
    Network bridged;  // a part from the amplifier straight to the driver, beside L1
    const int a = bridged.AddNode(), d = bridged.AddNode();
    bridged.AddInductor(Network::kInput, a, 1e-3, 0, "L1", PartRole::FilterSeries);
    bridged.AddInductor(a, d, 1e-3, 0, "L2", PartRole::FilterSeries);
    bridged.AddResistor(Network::kInput, d, 100, "Rbridge", PartRole::None);
    bridged.AddResistor(d, Network::kReturn, 8, "load", PartRole::Driver);
    EXPECT_THROW(DrawNetwork(bridged, d, ""), std::invalid_argument);

    Network branched;  // a chain that forks
    const int b = branched.AddNode(), x = branched.AddNode();
    branched.AddResistor(Network::kInput, b, 1, "R1", PartRole::FilterSeries);
    branched.AddResistor(b, x, 1, "R2", PartRole::ZobelR);
    branched.AddCapacitor(x, Network::kReturn, 1e-6, "C2", PartRole::ZobelC);
    branched.AddCapacitor(x, Network::kReturn, 1e-6, "C3", PartRole::ZobelC);
    branched.AddResistor(b, Network::kReturn, 8, "load", PartRole::Driver);
    EXPECT_THROW(DrawNetwork(branched, b, ""), std::invalid_argument);
}

// The SVG parses, is as large as the drawings, and names every part in a
// group of its own with its value written beside it.
TEST(Schematic, SvgHoldsEveryWay) {
    std::vector<Schematic> ways;
    for (const Way& way : EveryKindOfDrawnWay()) {
        const WayCircuit c = BuildWay(way, {});
        ways.push_back(DrawNetwork(c.network, c.driver, "way " + std::to_string(ways.size() + 1)));
    }
    ways[0].title = "woofer <&> \"1\"";
    const std::string svg = SchematicSvg(ways);
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse(svg.c_str()), tinyxml2::XML_SUCCESS) << doc.ErrorStr();
    const tinyxml2::XMLElement* root = doc.RootElement();
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->Name(), "svg");
    double height = 0, width = 0;
    for (const Schematic& s : ways) {
        height += s.height;
        width = std::max(width, s.width);
    }
    EXPECT_DOUBLE_EQ(root->DoubleAttribute("height"), height);
    EXPECT_DOUBLE_EQ(root->DoubleAttribute("width"), width);
    std::size_t groups = 0, parts = 0;
    std::set<std::string> texts;
    for (const tinyxml2::XMLElement* way = root->FirstChildElement("g"); way;
         way = way->NextSiblingElement("g")) {
        ++groups;
        for (const tinyxml2::XMLElement* g = way->FirstChildElement("g"); g;
             g = g->NextSiblingElement("g")) {
            for (const tinyxml2::XMLElement* e = g->FirstChildElement(); e;
                 e = e->NextSiblingElement()) {
                if (std::string(e->Name()) == "g" && e->Attribute("class", "part")) ++parts;
                if (std::string(e->Name()) == "text" && e->GetText()) texts.insert(e->GetText());
            }
        }
        if (const auto* title = way->FirstChildElement("text"); title && title->GetText())
            texts.insert(title->GetText());
    }
    EXPECT_EQ(groups, ways.size());
    std::size_t expected = 0;
    for (const Schematic& s : ways) {
        expected += s.parts.size();
        for (const SchematicPart& p : s.parts) {
            EXPECT_TRUE(texts.contains(p.name)) << p.name;
            if (!p.value.empty()) {
                EXPECT_TRUE(texts.contains(p.value)) << p.value;
            }
        }
    }
    EXPECT_EQ(parts, expected);
    EXPECT_TRUE(texts.contains("woofer <&> \"1\""));
}

}  // namespace
}  // namespace kordax::design
