// The path-choice dialog TFViceCest: one combo item per candidate path and a map preview.
#include "app/ViceCest.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/Nastaveni.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Hrana.h"
#include "platform/Kodovani.h"
#include "route/HledaniTrasy.h"
#include "model/Trasa.h"
#include "settings/Jazyk.h"

TFViceCest* FViceCest = nullptr;

TFViceCest::TFViceCest(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FViceCest"));
    RegistrujOknoJazyka(this);
    setWindowTitle(QString::fromUtf8("Více možných cest"));
    auto* svisle = new QVBoxLayout(this);
    Label1 = new QLabel(QString::fromUtf8("Kterou cestu si přejte v trase použít?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    svisle->addWidget(Label1);
    IMapa = new QLabel(this);
    IMapa->setObjectName(QStringLiteral("IMapa"));
    IMapa->setFrameShape(QFrame::StyledPanel);
    IMapa->setMinimumSize(320, 240);
    IMapa->setAlignment(Qt::AlignCenter);
    svisle->addWidget(IMapa, 1);
    auto* radek = new QHBoxLayout;
    CCesta = new QComboBox(this);
    CCesta->setObjectName(QStringLiteral("CCesta"));
    CCesta->setMinimumWidth(200);
    radek->addWidget(CCesta, 1);
    BOK = new QPushButton(QStringLiteral("&OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    radek->addWidget(BOK);
    svisle->addLayout(radek);
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->setTextVisible(false);
    Progress->setMaximumHeight(10);
    svisle->addWidget(Progress);
    resize(400, 360);

    connect(CCesta, &QComboBox::currentIndexChanged, this, [this](int i) { CCestaChange(i); });
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
}

// Defaulted here and not in the header, because the header only forward-declares TMapa and the
// unique_ptr member needs the complete type to delete it.
TFViceCest::~TFViceCest() = default;

// Copies the candidate pointers out of the caller's list, so the combo index and the index in
// kandidati_ stay the same number. The paths, the area and the pictures are borrowed and must live
// as long as the dialog may redraw its preview.
void TFViceCest::Priprav(TOblast* oblast, TStat* stat, TUkazateleNaHrany& kandidati, const TSeznamObrazku* obrazky)
{
    oblast_ = oblast;
    stat_ = stat;
    obrazky_ = obrazky;
    kandidati_.clear();
    for (THrana* h = kandidati.VratPrvni(); h; h = kandidati.VratDalsi())
        kandidati_.push_back(h);

    // The first item added to an empty combo box becomes current and would signal a change,
    // drawing a preview from a half-filled list. The blocker holds to the end of the method, so
    // the preview is drawn once, by the call below.
    const QSignalBlocker b(CCesta);
    CCesta->clear();
    for (size_t i = 0; i < kandidati_.size(); ++i) {
        const THrana& h = *kandidati_[i];
        // A negative picture index means the candidate has no picture; it is then listed by text
        // alone. The text is numbered from 1, so item 0 reads as candidate 1.
        const int obrazek = ObrazekKandidata(h);
        const QString text = platform::cp1250ToQString(PopisKandidata(int(i) + 1, h));
        if (obrazky && obrazek >= 0)
            CCesta->addItem(obrazky->Ikona(obrazek), text);
        else
            CCesta->addItem(text);
    }
    CCesta->setCurrentIndex(kandidati_.empty() ? -1 : 0);
    // The old view was set up for the area of the previous call, so it goes before the new preview
    // is drawn.
    mapa_.reset();
    ZobrazNahled();
}

THrana* TFViceCest::Zobraz(TOblast* oblast, TStat* stat, TUkazateleNaHrany& kandidati, const TSeznamObrazku* obrazky)
{
    Priprav(oblast, stat, kandidati, obrazky);
    // With nothing to choose from, the dialog is not shown at all.
    if (kandidati_.empty())
        return nullptr;
    CCesta->setFocus();
    // The result of exec is not needed: reject is turned into accept, so the selection counts
    // however the dialog ends.
    exec();
    return VybranaCesta();
}

THrana* TFViceCest::VybranaCesta() const
{
    const int i = CCesta->currentIndex();
    if (kandidati_.empty())
        return nullptr;
    // An index outside the list, such as -1 for no selection, falls back to the first candidate,
    // so a filled list always yields a path.
    return i >= 0 && size_t(i) < kandidati_.size() ? kandidati_[size_t(i)] : kandidati_.front();
}

// Draws into an image in memory and hands that to the label. Without a path or an area the label
// gets a plain white picture.
void TFViceCest::ZobrazNahled()
{
    THrana* cesta = VybranaCesta();
    const qreal pomer = IMapa->devicePixelRatioF();
    // Four pixels less than the label in both directions; the lower bound of 1 keeps the image
    // from being empty while the label is tiny.
    const int sirka = std::max(1, IMapa->width() - 4);
    const int vyska = std::max(1, IMapa->height() - 4);
    // The image is allocated in device pixels but painted in logical ones. A label of 320 x 240 at
    // ratio 2 gives a logical size of 316 x 236 and an image of 632 x 472, so the view can be
    // given the logical size.
    nahled_ = QImage(int(sirka * pomer), int(vyska * pomer), QImage::Format_RGB32);
    nahled_.setDevicePixelRatio(pomer);
    nahled_.fill(Qt::white);
    if (cesta && oblast_) {
        // A new view per preview, bound to the picture for the length of one frame.
        QPainter platno(&nahled_);
        mapa_ = std::make_unique<TMapa>();
        const QScreen* obrazovka = screen();
        // Scale against 96 dpi: a screen of 144 dpi gives 1.5, and no screen gives 1.0.
        const double faktor = obrazovka ? obrazovka->logicalDotsPerInch() / 96.0 : 1.0;
        // Bound to the country object too, the view would take the catalogue's box as its bounds.
        mapa_->Inicializuj(oblast_, nullptr, &platno, obrazky_, 0, 0, sirka, vyska, 10, faktor, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr);
        // Without settings the view keeps the display values it was created with.
        if (FNast) {
            const TNastaveniMapy& m = FNast->Mapa;
            mapa_->NastavZobrazeni(m.PesiZnaceni, m.CykloZnaceni, false, m.Meritko, m.CyklisteVitani,
                                   m.TuristickeZnamky, &m.Font, m.PodkladNazvu, m.CislaTras, m.BarvaPodkladuNazvu,
                                   m.BarvaMista, m.BarvaTrasy, m.SirkaTrasy, m.BarvaStopy, m.SirkaStopy, m.BarvaBodu,
                                   m.SirkaBodu, false, false, m.StartTrasy, m.StartStopy, m.StoupaniCest, false,
                                   false, m.Detail, m.Antialiasing);
        }
        // A throwaway route made of the one candidate, from its node 1 to its node 2. It lives to
        // the end of this block, which covers the drawing below.
        TTrasa docasna;
        docasna.PridejStart(cesta->VratUzel(1));
        docasna.PridejCestu(cesta, cesta->VratUzel(2));
        mapa_->ZobrazTrasu(&docasna);
        mapa_->NastavPosuvniky();
        mapa_->Vykresli(&docasna, nullptr, true, 2);
        // The view outlives this block as a member but the painter does not, so the pointer is
        // cleared before it would dangle. Leaving the block also ends the painting before the
        // image is turned into a pixmap.
        mapa_->Platno = nullptr;
    }
    IMapa->setPixmap(QPixmap::fromImage(nahled_));
}

void TFViceCest::CCestaChange(int)
{
    ZobrazNahled();
}

void TFViceCest::BOKClick()
{
    accept();
}

// QDialog calls this for Esc and also when the window is closed by its frame, so those ways out
// end like the button.
void TFViceCest::reject()
{
    // The OK button is also the cancel button: Esc keeps the selected item, as OK does.
    accept();
}
