/*
 * Turns JSON entries into template records, each returned as a new object that the caller owns.
 * Bullets and ranges refer to sprites by id, so the sprite table has to be filled before they are
 * read. Effects and skeletons hold lists, which are checked element by element while they are
 * built. A failed check throws, and the unfinished record is freed by its unique_ptr.
 */
#include "game/Configs/Loading/TemplateReaders.h"

#include "game/Configs/Loading/ReadChecks.h"

namespace Game {

std::unique_ptr<TemplateUnit> TemplateReaders::Unit(const std::string& id, const JsonNode& n) {
    n.ExpectObject({"DeathAnimType", "FadeDuration", "Scale"});
    auto t = std::make_unique<TemplateUnit>();
    t->Id = id;
    // DeathAnimNames follows the enumeration's values, so "die2" at index 2 becomes
    // EDeathAnimType::die2.
    t->DeathAnimType = EnumFrom<EDeathAnimType>(n.Field("DeathAnimType"), DeathAnimNames);
    t->FadeDuration = n.Float("FadeDuration", 1.f);
    // Checked only when authored: the default of 1 is valid, and without the field there is no
    // node of its own to report.
    if (n.Has("FadeDuration")) ExpectPositive(n.Field("FadeDuration"), t->FadeDuration);
    t->Scale = n.Float("Scale", 1.f);
    if (n.Has("Scale")) ExpectPositive(n.Field("Scale"), t->Scale);
    return t;
}

std::unique_ptr<TemplateBullet> TemplateReaders::Bullet(const std::string& id, const JsonNode& n,
                                                        const ConfigAssets& assets) {
    n.ExpectObject({"Sprite"});
    auto t = std::make_unique<TemplateBullet>();
    t->Id = id;
    // The template borrows the sprite: Ref returns a plain pointer to an object the table owns, so
    // the table's entry must outlive the template. An unknown id throws and does not leave a null
    // sprite.
    t->Sprite = Ref(assets.Sprites, n.Field("Sprite"), "a sprite");
    return t;
}

std::unique_ptr<TemplateRange> TemplateReaders::Range(const std::string& id, const JsonNode& n,
                                                      const ConfigAssets& assets) {
    n.ExpectObject({"Sprite"});
    auto t = std::make_unique<TemplateRange>();
    t->Id = id;
    t->Sprite = Ref(assets.Sprites, n.Field("Sprite"), "a sprite");
    return t;
}

std::unique_ptr<TemplateEffect> TemplateReaders::Effect(const std::string& id, const JsonNode& n) {
    n.ExpectObject({"Particles"});
    auto t = std::make_unique<TemplateEffect>();
    t->Id = id;
    const auto list = n.Field("Particles");
    const auto count = list.ArraySize();
    if (count == 0) list.Fail("at least one particle burst");
    for (std::size_t i = 0; i < count; ++i) {
        const auto p = list.At(i);
        p.ExpectObject({"Count", "Lifetime", "Speed", "Size", "Tint"});
        ParticleBurstDesc b;
        b.Count = p.Int("Count");
        // Both ends are included: 1 and 256 pass, 0 and 257 fail.
        if (b.Count <= 0 || b.Count > 256) p.Field("Count").Fail("a particle count from 1 to 256");
        b.Lifetime = p.Float("Lifetime");
        ExpectPositive(p.Field("Lifetime"), b.Lifetime);
        b.Speed = p.Float("Speed");
        // A speed of 0 is allowed, while lifetime and size must be above 0.
        ExpectNonNegative(p.Field("Speed"), b.Speed);
        b.Size = p.Float("Size");
        ExpectPositive(p.Field("Size"), b.Size);
        b.Tint = p.Field("Tint").AsColor();
        t->Particles.push_back(b);
    }
    return t;
}

std::unique_ptr<SkeletonAsset> TemplateReaders::Skeleton(const std::string& id, const JsonNode& n) {
    n.ExpectObject({"Figure", "Size", "Skins", "Clips"});
    auto t = std::make_unique<SkeletonAsset>();
    t->Id = id;
    t->Figure = n.Int("Figure");
    if (t->Figure < 0) n.Field("Figure").Fail("an integer of 0 or more");
    t->Size = n.Float("Size");
    ExpectPositive(n.Field("Size"), t->Size);
    const auto skins = n.Field("Skins");
    for (std::size_t i = 0, c = skins.ArraySize(); i < c; ++i) {
        const auto s = skins.At(i);
        s.ExpectObject({"Name", "Tint"});
        // The braces fill Skin by position, so name and tint must stay in the order of its
        // members.
        SkeletonAsset::Skin skin{s.String("Name"), s.Field("Tint").AsColor()};
        if (skin.Name.empty()) s.Field("Name").Fail("a skin name");
        // Looks through the skins stored so far, so it has to run before push_back. With "red",
        // "blue", "red" the third entry fails; FindSkin returns the first match, so a second "red"
        // could not be reached by name.
        if (t->FindSkin(skin.Name) != nullptr) s.Field("Name").Fail("a skin name not used before");
        t->Skins.push_back(std::move(skin));
    }
    if (t->Skins.empty()) skins.Fail("at least one skin");
    const auto clips = n.Field("Clips");
    for (std::size_t i = 0, c = clips.ArraySize(); i < c; ++i)
        t->Clips.push_back(clips.At(i).AsString());
    // "walk" is the one clip a skeleton must have; other names are stored as authored.
    if (!t->HasClip("walk")) clips.Fail("the clip \"walk\"");
    return t;
}

} // namespace Game
