#pragma once

#include "ui/l10n/catalog_rules.h"
#include "ui/l10n/catalogs/da_dk_rules.h"
#include "ui/l10n/catalogs/de_de_rules.h"
#include "ui/l10n/catalogs/es_es_rules.h"
#include "ui/l10n/catalogs/fi_fi_rules.h"
#include "ui/l10n/catalogs/fr_fr_rules.h"
#include "ui/l10n/catalogs/hu_hu_rules.h"
#include "ui/l10n/catalogs/id_id_rules.h"
#include "ui/l10n/catalogs/it_it_rules.h"
#include "ui/l10n/catalogs/ja_jp_rules.h"
#include "ui/l10n/catalogs/ko_kr_rules.h"
#include "ui/l10n/catalogs/nb_no_rules.h"
#include "ui/l10n/catalogs/nl_nl_rules.h"
#include "ui/l10n/catalogs/pt_br_rules.h"
#include "ui/l10n/catalogs/ro_ro_rules.h"
#include "ui/l10n/catalogs/ru_ru_rules.h"
#include "ui/l10n/catalogs/sv_se_rules.h"
#include "ui/l10n/catalogs/tr_tr_rules.h"
#include "ui/l10n/catalogs/vi_vn_rules.h"
#include "ui/l10n/catalogs/zh_hans_rules.h"
#include "ui/l10n/catalogs/zh_hant_rules.h"

// Every translated catalog with its rules; a new catalog is checked once it is listed here.
inline constexpr const CatalogRules* kAllCatalogRules[] = {
    &da_dk::kRules,
    &de_de::kRules,
    &es_es::kRules,
    &fi_fi::kRules,
    &fr_fr::kRules,
    &hu_hu::kRules,
    &id_id::kRules,
    &it_it::kRules,
    &ja_jp::kRules,
    &ko_kr::kRules,
    &nb_no::kRules,
    &nl_nl::kRules,
    &pt_br::kRules,
    &ro_ro::kRules,
    &ru_ru::kRules,
    &sv_se::kRules,
    &tr_tr::kRules,
    &vi_vn::kRules,
    &zh_hans::kRules,
    &zh_hant::kRules,
};
