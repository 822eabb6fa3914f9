// Sending a route by e-mail.
#include "app/Email.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/ExportGpx.h"
#include "app/Html.h"
#include "app/Ovladace.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "model/Slozky.h"
#include "model/Trasa.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "platform/Smtp.h"
#include "platform/Soubor.h"
#include "publishing/Email.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"
#include "settings/Prihlaseni.h"

// Collects the recipients, the mail server settings and the look of the page, and sends the
// current route by e-mail. Zobraz puts the route's parameters into the shared page export dialog,
// and BOdeslatClick later takes them from there, so the route travels through FExportHtml and not
// through this window. Sending checks the server fields, asks for the login when needed, builds
// one request and passes OdesliTrasu a callback that writes the page. The fields are loaded and
// saved through registry callbacks registered by each window's constructor. The login window keeps
// its texts after closing, and the sender reads them directly.
TFEmail* FEmail = nullptr;
TFLogin* FLogin = nullptr;

namespace {

// Names both the registry section of the settings and the section of the message texts, so a
// change here affects both.
constexpr const char* Sekce = "FEmail";

// The send request carries UTF-8, while the registry and the message texts use windows-1250.
// Mixing the two would garble accented letters.
std::string Utf8(const QString& s) { return s.toStdString(); }

} // namespace

TFLogin::TFLogin(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FLogin"));
    setWindowTitle(U("Přihlášení"));
    ELogin = new QLineEdit(this);
    ELogin->setObjectName(QStringLiteral("ELogin"));
    EHeslo = new QLineEdit(this);
    EHeslo->setObjectName(QStringLiteral("EHeslo"));
    EHeslo->setEchoMode(QLineEdit::Password);
    BOK = Tlacitko(this, "BOK", "&OK", true);
    BOK->setDefault(true);
    BSorno = Tlacitko(this, "BSorno", "&Storno");
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(U("Uživatelské jméno e-mailové schránky (login)"), this));
    l->addWidget(ELogin);
    l->addWidget(new QLabel(U("Heslo e-mailové schránky (password)"), this));
    l->addWidget(EHeslo);
    auto* t = new QHBoxLayout;
    t->addStretch();
    t->addWidget(BOK);
    t->addWidget(BSorno);
    l->addLayout(t);
    // close() does not produce an accepted dialog result, so OK is remembered in vysledek_ before
    // the window closes. Storno and Escape leave it false.
    connect(BOK, &QPushButton::clicked, this, [this] {
        vysledek_ = true;
        close();
    });
    connect(BSorno, &QPushButton::clicked, this, &QDialog::close);
    RegistrujSekciOkna(
        this, "FLogin", [this](const platform::TRegistr& reg) { NactiZRegistru(const_cast<platform::TRegistr&>(reg)); },
        [this](platform::TRegistr& reg) { UlozDoRegistru(reg); });
    // The first window made becomes the global one; a later instance does not replace it.
    if (!FLogin)
        FLogin = this;
}

TFLogin::~TFLogin()
{
    // Only the registered instance clears the pointer, so destroying another one leaves the global
    // window reachable.
    if (FLogin == this)
        FLogin = nullptr;
}

bool TFLogin::Zobraz()
{
    // The password is asked of the secret service only when it is first needed.
    if (!hesloNacteno_) {
        // Set before the read, so the store is asked at most once in the window's life, even if
        // the read fails.
        hesloNacteno_ = true;
        platform::TRegistr reg;
        const TPrihlaseni p = NactiPrihlaseni(reg, UcetPosty, true);
        // Only empty fields are filled, so whatever the user or the registry put there earlier is
        // kept.
        if (ELogin->text().isEmpty())
            ELogin->setText(platform::cp1250ToQString(p.Jmeno));
        if (EHeslo->text().isEmpty())
            EHeslo->setText(platform::cp1250ToQString(p.Heslo));
    }
    vysledek_ = false;
    exec();
    return vysledek_;
}

void TFLogin::NactiZRegistru(platform::TRegistr& reg)
{
    // Takes just the login name; the password waits for the first Zobraz.
    ELogin->setText(platform::cp1250ToQString(NactiPrihlaseni(reg, UcetPosty, false).Jmeno));
}

void TFLogin::UlozDoRegistru(platform::TRegistr& reg) const
{
    TPrihlaseni p;
    p.Jmeno = platform::qStringToCp1250(ELogin->text());
    p.Heslo = platform::qStringToCp1250(EHeslo->text());
    // hesloNacteno_ goes along because an empty password field means something different before
    // the first Zobraz, when the stored password has not been read yet, than after it.
    UlozPrihlaseniOkna(reg, UcetPosty, p, hesloNacteno_);
}

TFEmail::TFEmail(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FEmail"));
    setWindowTitle(U("Odeslání e-mailu"));
    PC = new QTabWidget(this);
    PC->setObjectName(QStringLiteral("PC"));
    TSOdeslani = new QWidget(PC);
    TSOdeslani->setObjectName(QStringLiteral("TSOdeslani"));
    TSNastaveni = new QWidget(PC);
    TSNastaveni->setObjectName(QStringLiteral("TSNastaveni"));
    PC->addTab(TSOdeslani, U("Odeslání e-mailu"));
    PC->addTab(TSNastaveni, U("Nastavení"));
    // Makes a line edit with an object name; the caller places it in the layout.
    auto pole = [](QWidget* rodic, const char* jmeno) {
        auto* e = new QLineEdit(rodic);
        e->setObjectName(QString::fromLatin1(jmeno));
        return e;
    };
    MKomuHrom = new QPlainTextEdit(TSOdeslani);
    MKomuHrom->setObjectName(QStringLiteral("MKomuHrom"));
    MKomuHrom->setToolTip(U("příjemci na více řádcích se posílají jako několik e-mailů"));
    EPredmet = pole(TSOdeslani, "EPredmet");
    BVzhled = Tlacitko(TSOdeslani, "BVzhled", "Vzhled...");
    auto* lo = new QGridLayout(TSOdeslani);
    lo->addWidget(new QLabel(U("Komu"), TSOdeslani), 0, 0);
    lo->addWidget(MKomuHrom, 0, 1);
    lo->addWidget(new QLabel(U("Předmět"), TSOdeslani), 1, 0);
    lo->addWidget(EPredmet, 1, 1);
    lo->addWidget(BVzhled, 2, 1, Qt::AlignLeft);

    EServer = pole(TSNastaveni, "EServer");
    EPort = pole(TSNastaveni, "EPort");
    EPort->setText(QStringLiteral("25"));
    EJmeno = pole(TSNastaveni, "EJmeno");
    EEmail = pole(TSNastaveni, "EEmail");
    CBAutorizace = new QCheckBox(U("Server vyžaduje přihlášení"), TSNastaveni);
    CBAutorizace->setObjectName(QStringLiteral("CBAutorizace"));
    // Radio buttons exclude each other within one parent. The separate group boxes therefore keep
    // the encryption choice and the message format choice independent.
    auto* sifrovani = new QGroupBox(U("Šifrování"), TSNastaveni);
    RBBez = new QRadioButton(U("Bez šifrování"), sifrovani);
    RBBez->setObjectName(QStringLiteral("RBBez"));
    RBTls = new QRadioButton(U("TLS"), sifrovani);
    RBTls->setObjectName(QStringLiteral("RBTls"));
    RBSsl = new QRadioButton(U("SSL"), sifrovani);
    RBSsl->setObjectName(QStringLiteral("RBSsl"));
    RBBez->setChecked(true);
    auto* sl = new QHBoxLayout(sifrovani);
    sl->addWidget(RBBez);
    sl->addWidget(RBTls);
    sl->addWidget(RBSsl);
    CBPotvrzeni = new QCheckBox(U("Vyžadovat potvrzení o přečtení"), TSNastaveni);
    CBPotvrzeni->setObjectName(QStringLiteral("CBPotvrzeni"));
    auto* format = new QGroupBox(U("E-maily odesílat jako"), TSNastaveni);
    RBFormatovanyText = new QRadioButton(U("Formátovaný text"), format);
    RBFormatovanyText->setObjectName(QStringLiteral("RBFormatovanyText"));
    RBProstyText = new QRadioButton(U("Prostý text (pouze mapa a profil v příloze)"), format);
    RBProstyText->setObjectName(QStringLiteral("RBProstyText"));
    RBFormatovanyText->setChecked(true);
    auto* fl = new QVBoxLayout(format);
    fl->addWidget(RBFormatovanyText);
    fl->addWidget(RBProstyText);
    auto* ln = new QGridLayout(TSNastaveni);
    ln->addWidget(new QLabel(U("Server odchozí pošty (SMTP)"), TSNastaveni), 0, 0);
    ln->addWidget(EServer, 0, 1);
    ln->addWidget(new QLabel(U("Port"), TSNastaveni), 1, 0);
    ln->addWidget(EPort, 1, 1);
    ln->addWidget(new QLabel(U("Jméno, zobrazované příjemci"), TSNastaveni), 2, 0);
    ln->addWidget(EJmeno, 2, 1);
    ln->addWidget(new QLabel(U("E-mailová adresa odesilatele"), TSNastaveni), 3, 0);
    ln->addWidget(EEmail, 3, 1);
    ln->addWidget(CBAutorizace, 4, 0, 1, 2);
    ln->addWidget(sifrovani, 5, 0, 1, 2);
    ln->addWidget(CBPotvrzeni, 6, 0, 1, 2);
    ln->addWidget(format, 7, 0, 1, 2);

    BOdeslat = Tlacitko(this, "BOdeslat", "&Odeslat", true);
    BOdeslat->setDefault(true);
    BStorno = Tlacitko(this, "BStorno", "Storno");
    auto* t = new QHBoxLayout;
    t->addStretch();
    t->addWidget(BOdeslat);
    t->addWidget(BStorno);
    auto* l = new QVBoxLayout(this);
    l->addWidget(PC);
    l->addLayout(t);

    // Any text enables sending, even a lone line break; the addresses themselves are not examined
    // here.
    connect(MKomuHrom, &QPlainTextEdit::textChanged, this,
            [this] { BOdeslat->setEnabled(!MKomuHrom->toPlainText().isEmpty()); });
    MKomuHrom->installEventFilter(this);
    connect(BOdeslat, &QPushButton::clicked, this, [this] { Bezpecne([&] { BOdeslatClick(); }); });
    connect(BStorno, &QPushButton::clicked, this, &QDialog::close);
    connect(BVzhled, &QPushButton::clicked, this, [this] { Bezpecne([&] { BVzhledClick(); }); });
    // Choosing an encryption also sets its usual port: 25, 587 or 465, overwriting a port typed
    // before. The clicked signal comes only from the user's action and not from setChecked, so
    // loading the settings does not replace a saved port.
    connect(RBBez, &QRadioButton::clicked, this, [this] { EPort->setText(QStringLiteral("25")); });
    connect(RBTls, &QRadioButton::clicked, this, [this] { EPort->setText(QStringLiteral("587")); });
    connect(RBSsl, &QRadioButton::clicked, this, [this] { EPort->setText(QStringLiteral("465")); });
    // Registered at the end, when all the widgets the two callbacks use exist.
    RegistrujSekciOkna(
        this, Sekce, [this](const platform::TRegistr& reg) { NactiZRegistru(reg); },
        [this](platform::TRegistr& reg) { UlozDoRegistru(reg); });
    if (!FEmail)
        FEmail = this;
}

TFEmail::~TFEmail()
{
    if (FEmail == this)
        FEmail = nullptr;
}

bool TFEmail::eventFilter(QObject* o, QEvent* e)
{
    // Escape released in the recipient memo closes the window, and the event goes no further.
    if (o == MKomuHrom && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFEmail::Zobraz(const TParametryEmailu& p)
{
    // BOdeslatClick refuses to send without a route in these parameters, so they must be in place
    // before exec. The diary pointer is cleared in the dialog's copy, which makes the page a
    // single route's. The speed profile option is switched off as well as hidden, so that an
    // earlier choice cannot remain in effect unseen.
    if (FExportHtml) {
        FExportHtml->Parametry = p;
        FExportHtml->Parametry.Denik = nullptr;
        FExportHtml->ETitulek->setText(platform::cp1250ToQString(p.Titulek));
        FExportHtml->EmailovyRezim = true;
        FExportHtml->CBRychlostniProfil->setChecked(false);
        FExportHtml->CBRychlostniProfil->hide();
    }
    EPredmet->setText(platform::cp1250ToQString(p.Titulek));
    PC->setCurrentWidget(TSOdeslani);
    MKomuHrom->clear();
    // Set directly, so the button starts disabled whether or not clearing the memo reports a text
    // change.
    BOdeslat->setEnabled(false);
    MKomuHrom->setFocus();
    exec();
}

void TFEmail::BVzhledClick()
{
    if (!FExportHtml)
        return;
    // The page dialog serves here only to choose the look, so its export button is hidden while it
    // runs and shown again for its ordinary use.
    FExportHtml->BExport->hide();
    FExportHtml->exec();
    FExportHtml->BExport->show();
}

void TFEmail::BOdeslatClick()
{
    // The checks run from the cheapest to the one that asks the user something, and each failure
    // leaves this window open with its texts intact. When both fields are empty, the port gets the
    // focus first.
    if (EServer->text().isEmpty() || EPort->text().isEmpty()) {
        if (FZprava)
            FZprava->Zobraz(TextZpravy(Sekce, "NastavteSMTP"), TFZprava::IkonaInfo, TFZprava::SadaOk);
        PC->setCurrentWidget(TSNastaveni);
        (EPort->text().isEmpty() ? EPort : EServer)->setFocus();
        return;
    }
    // Text that is not a number gives no value and is refused like a number out of range: 0 and
    // 65536 fail, 1 and 65535 pass.
    const std::optional<int> port = platform::parseInt(Utf8(EPort->text()).c_str());
    if (!port || *port <= 0 || *port > 65535) {
        if (FZprava)
            FZprava->Zobraz(TextZpravy(Sekce, "ChybnyPort"), TFZprava::IkonaChyba, TFZprava::SadaOk);
        PC->setCurrentWidget(TSNastaveni);
        EPort->setFocus();
        return;
    }
    // Cancelling the login stops the sending. With authorization on, a missing login window stops
    // it too.
    if (CBAutorizace->isChecked() && (!FLogin || !FLogin->Zobraz()))
        return;
    if (!FExportHtml || !FExportHtml->Parametry.Trasa)
        return;

    TOdeslaniTrasy o;
    o.Server.Adresa = Utf8(EServer->text());
    o.Server.Port = *port;
    // The button labelled TLS means STARTTLS, an upgrade of a plain connection, and the one
    // labelled SSL means TLS from the first byte. This matches the ports 587 and 465 offered with
    // them.
    o.Server.Sifrovani = RBTls->isChecked()   ? platform::TSifrovani::StartTls
                         : RBSsl->isChecked() ? platform::TSifrovani::Tls
                                              : platform::TSifrovani::Zadne;
    o.Server.Prihlaseni = CBAutorizace->isChecked();
    if (o.Server.Prihlaseni && FLogin) {
        // The login window is already closed, but its fields still hold what was confirmed.
        o.Server.Jmeno = Utf8(FLogin->ELogin->text());
        o.Server.Heslo = Utf8(FLogin->EHeslo->text());
    }
    o.Server.SouborCa = SouborCa;
    o.JmenoOdesilatele = Utf8(EJmeno->text());
    o.AdresaOdesilatele = Utf8(EEmail->text());
    o.Predmet = Utf8(EPredmet->text());
    o.TitulekStranky = Utf8(FExportHtml->ETitulek->text());
    o.VychoziNadpis = platform::cp1250ToUtf8(TextZpravy(Sekce, "NadpisEmailu"));
    o.Potvrzeni = CBPotvrzeni->isChecked();
    o.Html = RBFormatovanyText->isChecked();
    o.Volby = FExportHtml->Volby();
    o.Bmp = FHtml && FHtml->RBBmp->isChecked();
    o.NeodeslanyEmail = platform::cp1250ToUtf8(TextZpravy(Sekce, "NeodeslanyEmail"));
    // One entry for each line of the memo. Empty lines are kept, so a text ending with a line
    // break yields an empty last entry.
    for (const QString& radek : MKomuHrom->toPlainText().split(QLatin1Char('\n')))
        o.Radky.push_back(Utf8(radek));

    // The page writer puts the pictures and route files into a folder named like the page; the
    // look's own choice is given back before anything else can happen.
    const TVolbyGpx gpx = FExportGPX ? static_cast<const TVolbyGpx&>(*FExportGPX) : TVolbyGpx{};
    // The callback holds references to locals of this method, so it may be used only during this
    // call. It gets the page's path and title from OdesliTrasu and returns the writer's result to
    // it.
    const TVysledekOdeslani r =
        OdesliTrasu(VratDocasnouSlozku(), o, [&](const std::filesystem::path& stranka, const std::string& titulek) {
            // The user's choice is read before it is overridden, since checking one radio button
            // changes its partner as well.
            const bool stejnyNazev = FHtml && FHtml->RBStejnyNazev->isChecked();
            if (FHtml)
                FHtml->RBStejnyNazev->setChecked(true);
            const TVysledekWebu w = FExportHtml->UlozStranku(stranka, titulek, "", {}, gpx.Start, gpx.Rychlost);
            if (FHtml) {
                FHtml->RBStejnyNazev->setChecked(stejnyNazev);
                // An exclusive radio button that is checked ignores setChecked(false). When the
                // other option was chosen before, checking that one is what really brings it back.
                FHtml->RBDefinovanyNazev->setChecked(!stejnyNazev);
            }
            return w;
        });
    // Only a complete success closes the window; after the other outcomes it stays open with the
    // recipients and settings as they were.
    switch (r.Stav) {
    case TVysledekOdeslani::Odeslano:
        close();
        break;
    case TVysledekOdeslani::NeprectenaStranka:
        break;
    case TVysledekOdeslani::NeulozenaStranka: {
        // All errors go into one message, each on its own line under the introductory text. They
        // arrive in UTF-8 and are converted for the message window.
        std::string text = TextZpravy(Sekce, "NeulozenaStranka");
        for (const std::string& c : r.Chyby)
            text += "\n" + platform::utf8ToCp1250(c);
        if (FZprava)
            FZprava->Zobraz(text, TFZprava::IkonaChyba, TFZprava::SadaOk);
        break;
    }
    case TVysledekOdeslani::NeodeslaneRadky:
        // Here each error gets a message of its own, shown one after another.
        for (const std::string& c : r.Chyby)
            if (FZprava)
                FZprava->Zobraz(platform::utf8ToCp1250(c), TFZprava::IkonaChyba, TFZprava::SadaOk);
        break;
    }
}

void TFEmail::NactiZRegistru(const platform::TRegistr& reg)
{
    EServer->setText(platform::cp1250ToQString(reg.ReadString(Sekce, "Server", "")));
    const int tls = reg.ReadInteger(Sekce, "TLS", 0);
    // An exclusive button that is checked cannot be unchecked by code, so exclusivity is lifted
    // while each one is set. With a stored 1, RBBez is cleared although it was checked by the
    // constructor, RBTls is checked and RBSsl is cleared.
    for (auto [cislo, rb] : {std::pair{0, RBBez}, {1, RBTls}, {2, RBSsl}}) {
        rb->setAutoExclusive(false);
        rb->setChecked(tls == cislo);
        rb->setAutoExclusive(true);
    }
    EPort->setText(platform::cp1250ToQString(reg.ReadString(Sekce, "Port", "25")));
    EJmeno->setText(platform::cp1250ToQString(reg.ReadString(Sekce, "Jmeno", "")));
    EEmail->setText(platform::cp1250ToQString(reg.ReadString(Sekce, "Email", "")));
    CBAutorizace->setChecked(reg.ReadBool(Sekce, "Autorizace", false));
    // Here the right button is checked and its partner goes off by itself, so exclusivity can stay
    // on.
    const bool formatovany = reg.ReadBool(Sekce, "FormatovanyText", true);
    (formatovany ? RBFormatovanyText : RBProstyText)->setChecked(true);
    CBPotvrzeni->setChecked(reg.ReadBool(Sekce, "Potvrzeni", false));
}

void TFEmail::UlozDoRegistru(platform::TRegistr& reg) const
{
    reg.WriteString(Sekce, "Server", platform::qStringToCp1250(EServer->text()));
    reg.WriteString(Sekce, "Port", platform::qStringToCp1250(EPort->text()));
    reg.WriteString(Sekce, "Jmeno", platform::qStringToCp1250(EJmeno->text()));
    reg.WriteString(Sekce, "Email", platform::qStringToCp1250(EEmail->text()));
    reg.WriteBool(Sekce, "Autorizace", CBAutorizace->isChecked());
    reg.WriteBool(Sekce, "FormatovanyText", RBFormatovanyText->isChecked());
    reg.WriteBool(Sekce, "Potvrzeni", CBPotvrzeni->isChecked());
    // The numbers must agree with the table in NactiZRegistru: 0 for no encryption, 1 for RBTls, 2
    // for RBSsl.
    reg.WriteInteger(Sekce, "TLS", RBBez->isChecked() ? 0 : RBTls->isChecked() ? 1 : 2);
}
