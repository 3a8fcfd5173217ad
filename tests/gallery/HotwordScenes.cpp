/*
 * Pictures the page of hotwords and replacement rules when empty, during text composition, filled,
 * and with entries meant to raise warnings. Each picture gets its own fake platform and settings,
 * filled before the view is built, so nothing carries over.
 */
#include "fakes/FakePlatform.h"
#include "gallery/Gallery.h"
#include "settings/HotwordsView.h"
#include "speech/store/AppSettings.h"
#include "support/Hotwords.h"
#include "support/Widgets.h"

namespace quillo::test {

namespace {

WordReplacements rules(int count) {
    const WordReplacements examples{{.from = "奎罗", .to = "Quillo"},
                                    {.from = "C 加加", .to = "C++"},
                                    {.from = "邮箱", .to = "<b>zhang.shan</b>@mail.quillo.example"},
                                    {}};
    WordReplacements result;
    // Goes round the four examples: 5 rules are all four and the first again, while 9 include the
    // blank one twice, at indexes 3 and 7.
    for (int index = 0; index < count; ++index) {
        const WordReplacement& example = examples[index % examples.size()];
        result.push_back({.from = example.from, .to = example.to});
    }
    return result;
}

void shoot(Camera& camera, const QString& name, const QStringList& hotwords, int ruleCount,
           const QString& composition = {}) {
    FakePlatform fake;
    AppSettings settings(fake.platform);
    settings.hotwords.set(hotwords);
    settings.replacements.set(rules(ruleCount));
    HotwordsView view(settings, nullptr);
    present(view);
    // Comes after present(), as the view must be on screen to receive input. The text is empty
    // except in the composing picture.
    composeText(composition);
    camera.shoot(name, view.page());
}

const Album album("hotwords", [](Camera& camera) {
    shoot(camera, "empty", {}, 0);
    shoot(camera, "composing", {}, 0, "zhang shan");
    shoot(camera, "filled", {"张珊", "王小明 | 老王", "李氏 ~~~ 你是"}, 5);
    shoot(camera, "warnings", distinctHotwords(501) + QStringList{"A | abcdefghijklm", "~~~ 你是"}, 9);
});

} // namespace

} // namespace quillo::test
