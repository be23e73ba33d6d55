// Fills a data root with the sample journal of one motorhome: trips with day trips, refuellings, trip costs,
// contacts and stored consumption results, with photos, texts and tracks in their folders. It writes plain
// SQL on the schema and keeps the rules the windows rely on (shared value rows, reserved rows, NULL versus
// ''). The same options and random seed give the same journal, byte for byte, so tests and the benchmark
// harness can rely on it.
#include "zahlen.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QSize>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

const char *const VERBINDUNG = "beispieljournal";
const int KAT_DIESEL = 1;
const int KAT_GAS = 3;
const int KAT_ADBLUE = 4;
const int EINHEIT_LITER = 1;
const int EINHEIT_GALLONE_US = 2;
const int EINHEIT_KG = 3;
const double GALLONE_US_LITER = 3.785;
const double KG_LITER_LPG = 1.85;
const double DIESEL_TANK = 92.0;
const double ADBLUE_TANK = 19.0;
const double GAS_TANK = 33.6; // an LPG tank is filled to 80 %

QTextStream &fehlerAusgabe()
{
    static QTextStream s(stderr);
    return s;
}

// ---- Random numbers: mt19937_64 is fixed by the standard; the std distributions are not, so the
// ---- helpers below derive every value themselves and the journal is the same everywhere.
class Zufall
{
public:
    explicit Zufall(quint64 saat)
        : m_gen(saat)
    {
    }
    quint64 roh() { return m_gen(); }
    int zahl(int von, int bis) { return von + int(m_gen() % quint64(bis - von + 1)); }
    double real(double von, double bis) { return von + (bis - von) * double(m_gen() >> 11) / 9007199254740992.0; }
    bool chance(double p) { return real(0, 1) < p; }
    template <typename T>
    const T &eins(const QVector<T> &liste)
    {
        return liste.at(zahl(0, int(liste.size()) - 1));
    }
    QString eins(const QStringList &liste) { return liste.at(zahl(0, int(liste.size()) - 1)); }
    int gewichtet(const QVector<double> &summen) // prefix sums of the weights
    {
        const double z = real(0, summen.last());
        return int(std::upper_bound(summen.begin(), summen.end(), z) - summen.begin()) % int(summen.size());
    }
    template <typename T>
    void mischen(QVector<T> &liste)
    {
        for (int i = int(liste.size()) - 1; i > 0; --i)
            std::swap(liste[i], liste[zahl(0, i)]);
    }

private:
    std::mt19937_64 m_gen;
};

QString geld(double wert) { return QString::asprintf("%0.2f", wert); }
QString einStellig(double wert) { return QString::asprintf("%0.1f", wert); }
QString datumText(const QDate &d) { return d.toString("yyyy-MM-dd"); }
const QString LEER = QStringLiteral(""); // stored as ''; a null QString is stored as NULL

// File names are bare ASCII names without blanks or commas, as the file-name lists need.
QString dateiNamensTeil(const QString &text)
{
    QString t = text;
    t.replace("ä", "ae").replace("ö", "oe").replace("ü", "ue").replace("Ä", "Ae").replace("Ö", "Oe");
    t.replace("Ü", "Ue").replace("ß", "ss").replace("Å", "A").replace("å", "a").replace("ø", "o");
    t = t.normalized(QString::NormalizationForm_D);
    QString ergebnis;
    for (const QChar c : t) {
        if (c.unicode() < 128 && c.isLetterOrNumber())
            ergebnis += c;
        else if (c == ' ' || c == '-')
            ergebnis += '_';
    }
    return ergebnis;
}

// ---- Countries, towns and trip regions ----
struct Stadt
{
    QString name;
    double lat = 0;
    double lon = 0;
    int hoehe = 0;
    int land = 0;
};

struct Land
{
    QString name;
    QString waehrung;
    double preisFaktor = 1; // fuel price against Germany
    int spritEinheit = EINHEIT_LITER;
    int gasEinheit = EINHEIT_LITER;
    QStringList tankstellen;
    QStringList maerkte;
    QString vorwahl;
    QString sprache;
    QVector<int> staedte; // indexes into the town list
};

struct LandRoh
{
    const char *name, *waehrung;
    double preis;
    int sprit, gas;
    const char *tankstellen, *maerkte, *vorwahl, *sprache, *staedte;
};

const LandRoh LAENDER[] = {
    {"Deutschland", "Euro", 1.00, 1, 1, "Aral|Shell|Esso|Jet", "Edeka|Rewe|Lidl|Aldi", "+49", "de",
     "Freiburg:47.995:7.849:278|Karlsruhe:49.007:8.404:115|Würzburg:49.791:9.953:177|Hamburg:53.551:9.993:6|"
     "Dresden:51.050:13.737:113|München:48.137:11.575:519|Lindau:47.546:9.684:400|Passau:48.574:13.431:312|"
     "Flensburg:54.784:9.437:12|Görlitz:51.153:14.987:199"},
    {"Frankreich", "Euro", 1.05, 1, 1, "Total|Intermarché|Leclerc|Esso", "Carrefour|Leclerc|Intermarché|Lidl",
     "+33", "fr",
     "Colmar:48.079:7.358:194|Lyon:45.764:4.836:173|Avignon:43.949:4.806:23|Arles:43.677:4.628:9|"
     "Carcassonne:43.213:2.349:110|Bordeaux:44.838:-0.579:6|La Rochelle:46.160:-1.151:5|Saint-Malo:48.649:-2.026:10|"
     "Annecy:45.899:6.129:448|Chamonix:45.924:6.869:1035|Biarritz:43.483:-1.559:20|Nantes:47.218:-1.554:20|"
     "Reims:49.258:4.032:83|Narbonne:43.184:3.004:13|Gap:44.559:6.079:735|Étretat:49.707:0.205:10"},
    {"Spanien", "Euro", 0.95, 1, 1, "Repsol|Cepsa|BP|Galp", "Mercadona|Carrefour|Lidl|Dia", "+34", "es",
     "Barcelona:41.389:2.170:12|Valencia:39.470:-0.376:15|Granada:37.177:-3.599:738|Sevilla:37.389:-5.984:7|"
     "Cádiz:36.527:-6.289:11|Tarifa:36.014:-5.604:5|Salamanca:40.965:-5.664:802|Zaragoza:41.649:-0.889:199|"
     "San Sebastián:43.318:-1.981:6|León:42.599:-5.567:837|Almería:36.834:-2.464:16|Cuenca:40.070:-2.137:946"},
    {"Portugal", "Euro", 1.05, 1, 1, "Galp|Repsol|BP|Prio", "Pingo Doce|Continente|Lidl", "+351", "pt",
     "Porto:41.150:-8.611:104|Lissabon:38.722:-9.139:2|Sagres:37.009:-8.940:60|Évora:38.571:-7.909:301|"
     "Nazaré:39.602:-9.071:5|Coimbra:40.206:-8.429:75|Lagos:37.102:-8.674:15"},
    {"Italien", "Euro", 1.10, 1, 1, "Eni|IP|Q8|Tamoil", "Conad|Coop|Esselunga|Lidl", "+39", "it",
     "Verona:45.438:10.992:59|Florenz:43.770:11.256:50|Siena:43.318:11.331:322|Rom:41.903:12.496:21|"
     "Neapel:40.852:14.268:17|Matera:40.667:16.604:401|Lecce:40.352:18.169:49|Bologna:44.494:11.343:54|"
     "Genua:44.406:8.934:20|Bozen:46.498:11.354:262|Palermo:38.116:13.361:14|Taormina:37.852:15.288:204|"
     "Malcesine:45.763:10.809:90"},
    {"Schweiz", "CHF", 1.20, 1, 1, "Migrol|Coop Pronto|Avia", "Migros|Coop|Denner", "+41", "de",
     "Basel:47.560:7.589:260|Luzern:47.050:8.309:436|Interlaken:46.686:7.863:568|Täsch:46.069:7.777:1450|"
     "Chur:46.850:9.532:593|Lugano:46.004:8.951:273|Genf:46.204:6.143:375"},
    {"Österreich", "Euro", 0.98, 1, 1, "OMV|Eni|Turmöl", "Billa|Spar|Hofer", "+43", "de",
     "Innsbruck:47.269:11.404:574|Salzburg:47.810:13.055:424|Hallstatt:47.562:13.649:511|Wien:48.208:16.373:190|"
     "Graz:47.070:15.439:353"},
    {"Polen", "PLN (Zloty)", 0.93, 1, 1, "Orlen|Lotos|Circle K", "Biedronka|Lidl|Żabka", "+48", "pl",
     "Krakau:50.065:19.945:219|Danzig:54.352:18.646:10|Breslau:51.108:17.039:120|Zakopane:49.299:19.949:838|"
     "Giżycko:54.038:21.764:120|Posen:52.406:16.925:60"},
    {"Tschechien", "CZK (Tsch.Krone)", 0.95, 1, 1, "Benzina|MOL|Shell", "Albert|Billa|Kaufland", "+420", "cs",
     "Prag:50.076:14.438:235|Krumau:48.811:14.315:492|Brünn:49.195:16.607:237|Pilsen:49.738:13.373:310|"
     "Olmütz:49.594:17.251:219"},
    {"Vereinigtes Königreich", "GBP (Brit. Pfund)", 1.15, 1, 1, "BP|Shell|Texaco|Esso", "Tesco|Sainsbury's|Co-op",
     "+44", "en",
     "Dover:51.128:1.313:10|Oxford:51.752:-1.258:72|York:53.960:-1.087:15|Edinburgh:55.953:-3.189:47|"
     "Inverness:57.478:-4.225:10|Fort William:56.820:-5.105:10|Portree:57.413:-6.194:20|St Ives:50.211:-5.480:20|"
     "Keswick:54.601:-3.134:85|Ullapool:57.895:-5.160:10"},
    {"Norwegen", "NOK (Norw. Krone)", 1.30, 1, 1, "Circle K|Uno-X|Esso", "Rema 1000|Kiwi|Coop Extra", "+47", "no",
     "Oslo:59.914:10.752:23|Bergen:60.391:5.322:12|Geiranger:62.101:7.206:10|Reine:67.933:13.089:5|"
     "Tromsø:69.649:18.956:10|Trondheim:63.430:10.395:20|Nordkapp:71.169:25.783:307|Ålesund:62.472:6.149:10|"
     "Stavanger:58.970:5.733:10"},
    {"Schweden", "SEK (Schwed. Krone)", 1.25, 1, 1, "Circle K|Preem|OKQ8", "ICA|Coop|Willys", "+46", "sv",
     "Göteborg:57.709:11.975:12|Stockholm:59.329:18.069:28|Kiruna:67.856:20.225:530|Östersund:63.179:14.636:312|"
     "Jokkmokk:66.606:19.823:260"},
    {"Türkei", "TRY (Türk. Lira)", 0.85, 1, 1, "Opet|Petrol Ofisi|Shell", "Migros|BIM|A101", "+90", "tr",
     "Istanbul:41.008:28.978:39|Göreme:38.643:34.829:1100|Pamukkale:37.920:29.120:350|Antalya:36.897:30.713:30|"
     "Kaş:36.202:29.638:10|Trabzon:41.003:39.717:30|Kahta:37.784:38.617:700|Ankara:39.934:32.860:938|"
     "Izmir:38.423:27.143:2"},
    {"Irak", "IQD (Irak. Dinar)", 0.35, 1, 3, "Kar|Lukoil", "Carrefour|Family Mall", "+964", "ar",
     "Erbil:36.191:44.009:420|Dohuk:36.867:42.988:450|Basra:30.508:47.783:5"},
    {"Kuwait", "KWD (Kuwait. Dinar)", 0.25, 1, 3, "KNPC|Oula", "Lulu|Sultan Center", "+965", "ar",
     "Kuwait-Stadt:29.376:47.977:15|Al Khiran:28.658:48.381:5"},
    {"Saudi-Arabien", "SAR (Saudi Riyal)", 0.30, 1, 3, "Aldrees|Sasco|Petromin", "Panda|Danube|Lulu", "+966", "ar",
     "Tabuk:28.383:36.566:770|AlUla:26.608:37.923:680|Riad:24.713:46.675:612|Dschidda:21.485:39.192:12|"
     "Abha:18.216:42.505:2270|Hofuf:25.383:49.586:160"},
    {"Vereinigte Arabische Emirate", "AED (Dirham VAE)", 0.55, 1, 3, "ADNOC|ENOC|Emarat", "Carrefour|Lulu|Spinneys",
     "+971", "ar", "Dubai:25.205:55.271:5|Abu Dhabi:24.453:54.377:5|Fujairah:25.129:56.326:10|Al Ain:24.207:55.744:290"},
    {"Oman", "OMR (Oman. Rial)", 0.45, 1, 3, "Shell|Al Maha|Oman Oil", "Lulu|Carrefour|Nesto", "+968", "ar",
     "Maskat:23.588:58.408:15|Nizwa:22.933:57.530:520|Sur:22.567:59.529:10|Wahiba:22.370:58.690:300|"
     "Salalah:17.019:54.089:15|Jebel Shams:23.237:57.263:1950|Duqm:19.662:57.704:10"},
    {"Jordanien", "JOD (Jordan. Dinar)", 0.85, 1, 3, "Manaseer|Total|JoPetrol", "Carrefour|Safeway|Cozmo", "+962",
     "ar",
     "Amman:31.954:35.911:780|Wadi Musa:30.321:35.479:1100|Wadi Rum:29.576:35.420:950|Aqaba:29.532:35.006:10|"
     "Totes Meer:31.559:35.553:-400|Jerash:32.281:35.899:600"},
    {"Kanada", "CAD", 0.95, 1, 1, "Petro-Canada|Esso|Irving", "Sobeys|Safeway|Walmart", "+1", "en",
     "Halifax:44.649:-63.575:20|Québec:46.813:-71.208:98|Montréal:45.502:-73.567:36|Banff:51.178:-115.572:1383|"
     "Jasper:52.873:-118.082:1062|Vancouver:49.283:-123.121:70"},
    {"USA", "USD", 0.70, 2, 2, "Chevron|Shell|Exxon|Conoco", "Walmart|Safeway|Whole Foods", "+1", "en",
     "Bar Harbor:44.388:-68.204:10|Boston:42.360:-71.059:43|Moab:38.573:-109.550:1227|"
     "West Yellowstone:44.662:-111.104:2030|Monument Valley:36.998:-110.098:1700|Tusayan:35.974:-112.127:2020|"
     "San Francisco:37.775:-122.419:16|Santa Fe:35.687:-105.938:2194|Seattle:47.606:-122.332:50|"
     "Mariposa:37.485:-119.966:600"},
};

struct RegionRoh
{
    const char *name, *laender;
};

const RegionRoh REGIONEN[] = {
    {"Frankreich", "Frankreich"},
    {"Spanien und Portugal", "Frankreich|Spanien|Portugal|Spanien|Frankreich"},
    {"Italien", "Schweiz|Italien"},
    {"Alpen", "Österreich|Schweiz"},
    {"Skandinavien", "Deutschland|Schweden|Norwegen|Schweden"},
    {"Schottland und England", "Frankreich|Vereinigtes Königreich"},
    {"Polen und Tschechien", "Tschechien|Polen"},
    {"Kanada und USA", "Kanada|USA"},
    {"Provence und Pyrenäen", "Frankreich|Spanien|Frankreich"},
    {"Süditalien und Sizilien", "Italien"},
};
const RegionRoh ORIENT = {"Orient: Türkei bis Oman",
                          "Österreich|Türkei|Irak|Kuwait|Saudi-Arabien|Vereinigte Arabische Emirate|Oman|"
                          "Vereinigte Arabische Emirate|Saudi-Arabien|Jordanien|Türkei"};

struct Welt
{
    QVector<Land> laender;
    QVector<Stadt> staedte;
    int heimat = 0; // the home town, first town of Germany

    int landIndex(const QString &name) const
    {
        for (int i = 0; i < laender.size(); ++i) {
            if (laender.at(i).name == name)
                return i;
        }
        return -1;
    }
};

Welt weltBauen()
{
    Welt w;
    for (const LandRoh &r : LAENDER) {
        Land l;
        l.name = QString::fromUtf8(r.name);
        l.waehrung = QString::fromUtf8(r.waehrung);
        l.preisFaktor = r.preis;
        l.spritEinheit = r.sprit;
        l.gasEinheit = r.gas;
        l.tankstellen = QString::fromUtf8(r.tankstellen).split('|');
        l.maerkte = QString::fromUtf8(r.maerkte).split('|');
        l.vorwahl = QString::fromUtf8(r.vorwahl);
        l.sprache = QString::fromUtf8(r.sprache);
        for (const QString &eintrag : QString::fromUtf8(r.staedte).split('|')) {
            const QStringList t = eintrag.split(':');
            Stadt s;
            s.name = t.at(0);
            s.lat = t.at(1).toDouble();
            s.lon = t.at(2).toDouble();
            s.hoehe = t.at(3).toInt();
            s.land = int(w.laender.size());
            l.staedte << int(w.staedte.size());
            w.staedte << s;
        }
        w.laender << l;
    }
    return w;
}

// ---- Names for contacts, by language ----
struct NamenRoh
{
    const char *sprache, *vornamen, *nachnamen, *strasse, *domain;
};

const NamenRoh NAMEN[] = {
    {"de", "Anna|Jürgen|Petra|Klaus|Sabine|Thomas|Ulrike|Michael", "Müller|Schneider|Becker|Wagner|Hoffmann|Schäfer|Koch|Bauer",
     "Hauptstraße", "example.de"},
    {"fr", "Claire|Julien|Sophie|Nicolas|Isabelle|Pierre", "Dubois|Lefèvre|Moreau|Laurent|Girard|Roux", "Rue de la Paix",
     "example.fr"},
    {"es", "Lucía|Javier|Carmen|Miguel|Elena|Pablo", "García|Fernández|López|Martínez|Sánchez|Romero", "Calle Mayor",
     "example.es"},
    {"pt", "Inês|João|Mariana|Tiago", "Silva|Santos|Ferreira|Oliveira", "Rua Direita", "example.pt"},
    {"it", "Giulia|Marco|Francesca|Luca|Chiara", "Rossi|Bianchi|Romano|Colombo|Ricci", "Via Roma", "example.it"},
    {"pl", "Agnieszka|Piotr|Katarzyna|Tomasz", "Nowak|Kowalski|Wiśniewski|Zieliński", "ulica Długa", "example.pl"},
    {"cs", "Petra|Jan|Lucie|Martin", "Novák|Svoboda|Dvořák|Černý", "Masarykova", "example.cz"},
    {"en", "Emma|James|Olivia|William|Sarah|David", "Smith|Taylor|Brown|Wilson|Campbell|MacLeod", "High Street",
     "example.com"},
    {"no", "Ingrid|Lars|Kari|Ole", "Hansen|Johansen|Olsen|Berg", "Storgata", "example.no"},
    {"sv", "Astrid|Erik|Karin|Nils", "Andersson|Lindqvist|Svensson|Nilsson", "Storgatan", "example.se"},
    {"tr", "Ayşe|Mehmet|Elif|Mustafa|Zeynep", "Yılmaz|Kaya|Demir|Şahin|Çelik", "Atatürk Caddesi", "example.com.tr"},
    {"ar", "Fatima|Ahmad|Layla|Omar|Yusuf|Huda", "Al-Hassan|Haddad|Al-Balushi|Nasser|Khalil|Al-Harthy",
     "King Abdullah Street", "example.net"},
};

const NamenRoh &namenFuer(const QString &sprache)
{
    for (const NamenRoh &n : NAMEN) {
        if (sprache == QLatin1String(n.sprache))
            return n;
    }
    return NAMEN[0];
}

// ---- Options ----
struct Optionen
{
    QString ziel;
    QString seed;
    int jahre = 10;
    int ereignisse = 20000;
    int fotos = 5000;
    int texte = -1;  // -1: one text for twenty photos
    int tracks = -1; // -1: one track for fifty events
    QSize fotoGroesse{96, 64};
    quint64 zufall = 1;
    QDate bis{2025, 12, 31};
};

bool ganzeZahl(const QString &text, int min, int &wert)
{
    bool ok = false;
    wert = text.toInt(&ok);
    return ok && wert >= min;
}

// Reads the command line; on bad input returns false with the message to show.
bool optionenLesen(const QCoreApplication &app, Optionen &opt, QString &fehler)
{
    QCommandLineParser p;
    p.setApplicationDescription("Füllt eine Datenwurzel mit einem Beispieljournal (reproduzierbar).");
    p.addHelpOption();
    p.addPositionalArgument("ziel", "Datenwurzel (Ordner wie ~/.local/share/Kavi-Vivar); leer oder nicht vorhanden");
    p.addOption({"seed", "Gebauter Seed-Ordner (Standard: seed neben diesem Programm)", "ordner"});
    p.addOption({"jahre", "Zeitraum in Jahren (Standard 10)", "n", "10"});
    p.addOption({"ereignisse", "Anzahl der Ereigniszeilen (Standard 20000, mindestens 50)", "n", "20000"});
    p.addOption({"fotos", "Anzahl der Fotos (Standard 5000)", "n", "5000"});
    p.addOption({"texte", "Anzahl der PDF-Texte (Standard: ein Zwanzigstel der Fotos)", "n"});
    p.addOption({"tracks", "Anzahl der GPX-Tracks (Standard: ein Fünfzigstel der Ereignisse)", "n"});
    p.addOption({"fotogroesse", "Fotogröße: klein (96x64), gross (4000x3000) oder BREITExHOEHE", "groesse", "klein"});
    p.addOption({"zufall", "Startwert des Zufalls (Standard 1)", "n", "1"});
    p.addOption({"bis", "Letzter Tag des Journals, yyyy-MM-dd (Standard 2025-12-31)", "datum", "2025-12-31"});
    if (!p.parse(app.arguments())) {
        fehler = p.errorText();
        return false;
    }
    if (p.isSet("help"))
        p.showHelp(0);
    if (p.positionalArguments().size() != 1) {
        fehler = "Genau ein Ziel-Ordner wird erwartet.";
        return false;
    }
    opt.ziel = QDir::cleanPath(QDir::current().absoluteFilePath(p.positionalArguments().first()));
    opt.seed = p.isSet("seed") ? p.value("seed") : QCoreApplication::applicationDirPath() + "/seed";
    if (!ganzeZahl(p.value("jahre"), 1, opt.jahre) || opt.jahre > 50) {
        fehler = "--jahre: eine ganze Zahl von 1 bis 50 erwartet.";
        return false;
    }
    if (!ganzeZahl(p.value("ereignisse"), 50, opt.ereignisse)) {
        fehler = "--ereignisse: eine ganze Zahl ab 50 erwartet.";
        return false;
    }
    if (!ganzeZahl(p.value("fotos"), 0, opt.fotos)) {
        fehler = "--fotos: eine ganze Zahl ab 0 erwartet.";
        return false;
    }
    opt.texte = opt.fotos / 20;
    if (p.isSet("texte") && !ganzeZahl(p.value("texte"), 0, opt.texte)) {
        fehler = "--texte: eine ganze Zahl ab 0 erwartet.";
        return false;
    }
    opt.tracks = opt.ereignisse / 50;
    if (p.isSet("tracks") && !ganzeZahl(p.value("tracks"), 0, opt.tracks)) {
        fehler = "--tracks: eine ganze Zahl ab 0 erwartet.";
        return false;
    }
    const QString groesse = p.value("fotogroesse");
    if (groesse == "klein") {
        opt.fotoGroesse = QSize(96, 64);
    } else if (groesse == "gross") {
        opt.fotoGroesse = QSize(4000, 3000);
    } else {
        const QStringList t = groesse.split('x');
        int b = 0, h = 0;
        if (t.size() != 2 || !ganzeZahl(t.at(0), 8, b) || !ganzeZahl(t.at(1), 8, h) || b > 12000 || h > 12000) {
            fehler = "--fotogroesse: klein, gross oder BREITExHOEHE (8 bis 12000 Pixel) erwartet.";
            return false;
        }
        opt.fotoGroesse = QSize(b, h);
    }
    bool ok = false;
    opt.zufall = p.value("zufall").toULongLong(&ok);
    if (!ok) {
        fehler = "--zufall: eine nicht negative ganze Zahl erwartet.";
        return false;
    }
    opt.bis = QDate::fromString(p.value("bis"), "yyyy-MM-dd");
    if (!opt.bis.isValid()) {
        fehler = "--bis: ein Datum yyyy-MM-dd erwartet.";
        return false;
    }
    return true;
}

// ---- The plan: what happens on which day, computed before anything is written ----
struct Tankung
{
    int art = KAT_DIESEL;
    int km = -1; // -1: gas, stored without reading
    int einheit = EINHEIT_LITER;
    QString menge, liter, kg;
    double literWert = 0;
    bool voll = true;
    bool luecke = false;
    bool neustart = false;
    double euroWert = 0; // price in euro before the currency's rounding
    int stadt = 0;
    bool ohneOrt = false;
};

struct Etappe
{
    int vonStadt = 0;
    QString von, nach;
    int startKm = 0, zielKm = 0, tagesKm = 0, gesamtKm = 0;
};

struct Tag
{
    QDate datum;
    int reise = -1;   // index of the planned trip; -1: at home
    int stadt = 0;    // where the day ends
    int km = 0;       // odometer in the evening
    bool unterwegs = false;
    bool hatEtappe = false;
    Etappe etappe;
    QVector<Tankung> tankungen;
    int kosten = 0;
    int kontakte = 0;
    int kontaktFotos = 0; // contacts of the day with a photo of their own
    int fotos = 0;
    int texte = 0;
    int kontaktTexte = 0;
    int tracks = 0;
    bool neuerOrt = false;
};

struct ReisePlan
{
    QString name;
    QString regionName;
    QVector<int> laender;
    int reisetage = 0;
    int spanne = 0;
    bool groesste = false;
};

struct Plan
{
    QVector<ReisePlan> reisen;
    QVector<Tag> tage;
    int festeEreignisse = 0; // day trips and refuellings; the trip costs fill up to the number asked for
};

QVector<double> praefixSummen(const QVector<double> &gewichte)
{
    QVector<double> s;
    double summe = 0;
    for (double g : gewichte)
        s << (summe += g);
    return s;
}

// Splits `gesamt` into parts proportional to the weights, each at least `min`.
QVector<int> aufteilen(int gesamt, const QVector<double> &gewichte, int min)
{
    QVector<int> teile(gewichte.size(), min);
    int rest = gesamt - min * int(gewichte.size());
    double summe = 0;
    for (double g : gewichte)
        summe += g;
    int vergeben = 0;
    for (int i = 0; i < teile.size(); ++i) {
        const int anteil = int(std::floor(rest * gewichte.at(i) / summe));
        teile[i] += anteil;
        vergeben += anteil;
    }
    for (int i = 0; vergeben < rest; i = (i + 1) % int(teile.size()), ++vergeben)
        teile[i] += 1;
    return teile;
}

class Planer
{
public:
    Planer(const Optionen &opt, const Welt &welt, Zufall &z)
        : m_opt(opt)
        , m_welt(welt)
        , m_z(z)
    {
    }

    Plan planen();

private:
    void reisenPlanen(int reisetage, int anzahl, int tageGesamt);
    void tageAnlegen(const QDate &beginn, int tageGesamt);
    QVector<int> reiseroute(const ReisePlan &reise);
    void fahren(Tag &tag, int km);
    void gasVerbrauchen(Tag &tag);
    void tanken(Tag &tag, int art, double &stand, double tank, int kmStelle);
    void sonderfaelleMarkieren();
    void verteilen(int anzahl, const QVector<double> &gewichte, int Tag::*feld);
    void fotosUndTexteVerteilen();
    void tracksVerteilen();
    double preis(int art, const Tag &tag);

    const Optionen &m_opt;
    const Welt &m_welt;
    Zufall &m_z;
    Plan m_plan;
    QVector<int> m_ablauf; // per calendar day: trip index or -1, -2 for gaps
    int m_km = 0;
    int m_letzterDieselKm = 0;
    int m_letzterAdblueKm = 0;
    double m_diesel = DIESEL_TANK;
    double m_adblue = ADBLUE_TANK;
    double m_gas = GAS_TANK;
};

void Planer::reisenPlanen(int reisetage, int anzahl, int tageGesamt)
{
    // One trip clearly the largest: at least twice the mean of the others.
    const int groesste = std::max(int(std::ceil(0.25 * reisetage)), int(std::ceil(2.0 * reisetage / (anzahl + 1))));
    QVector<double> gewichte;
    for (int i = 1; i < anzahl; ++i)
        gewichte << m_z.real(0.7, 1.3);
    QVector<int> tage = aufteilen(reisetage - groesste, gewichte, 2);
    const int platzGroesste = anzahl / 2;
    tage.insert(platzGroesste, groesste);

    QVector<int> regionen;
    for (int i = 0; i < int(std::size(REGIONEN)); ++i)
        regionen << i;
    m_z.mischen(regionen);
    int spannen = 0;
    for (int i = 0; i < anzahl; ++i) {
        ReisePlan r;
        r.groesste = i == platzGroesste;
        const RegionRoh &region = r.groesste ? ORIENT : REGIONEN[regionen.at(i % regionen.size())];
        r.regionName = QString::fromUtf8(region.name);
        for (const QString &land : QString::fromUtf8(region.laender).split('|'))
            r.laender << m_welt.landIndex(land);
        r.reisetage = tage.at(i);
        r.spanne = r.reisetage + int(std::round(r.reisetage * m_z.real(0.2, 0.6)));
        spannen += r.spanne;
        m_plan.reisen << r;
    }
    // Rest days shrink when the trips would not fit into the years with a day at home between them.
    const int platz = tageGesamt - (anzahl + 1);
    if (spannen > platz) {
        const double faktor = double(platz - reisetage) / double(spannen - reisetage);
        for (ReisePlan &r : m_plan.reisen)
            r.spanne = r.reisetage + int(std::floor((r.spanne - r.reisetage) * faktor));
    }
}

void Planer::tageAnlegen(const QDate &beginn, int tageGesamt)
{
    int spannen = 0;
    for (const ReisePlan &r : m_plan.reisen)
        spannen += r.spanne;
    QVector<double> gewichte;
    for (int i = 0; i <= m_plan.reisen.size(); ++i)
        gewichte << m_z.real(0.5, 1.5);
    const QVector<int> luecken = aufteilen(tageGesamt - spannen, gewichte, 1);
    for (int i = 0; i <= m_plan.reisen.size(); ++i) {
        m_ablauf.insert(m_ablauf.size(), luecken.at(i), -1);
        if (i < m_plan.reisen.size())
            m_ablauf.insert(m_ablauf.size(), m_plan.reisen.at(i).spanne, i);
    }
    for (int i = 0; i < tageGesamt; ++i) {
        Tag t;
        t.datum = beginn.addDays(i);
        t.reise = m_ablauf.at(i);
        t.unterwegs = t.reise >= 0;
        t.stadt = m_welt.heimat;
        m_plan.tage << t;
    }
}

// The towns of a trip's legs in order, the last leg going home.
// Kilometres by road between two towns: the great-circle distance and a quarter more.
int strassenKm(const Stadt &a, const Stadt &b)
{
    const double rad = M_PI / 180;
    const double h = std::pow(std::sin((b.lat - a.lat) * rad / 2), 2) +
                     std::cos(a.lat * rad) * std::cos(b.lat * rad) * std::pow(std::sin((b.lon - a.lon) * rad / 2), 2);
    return int(std::round(1.25 * 2 * 6371 * std::asin(std::sqrt(h))));
}

// The towns of a trip's legs in order, the last leg going home: through its countries one after the
// other, each time on to one of the two nearest towns not yet seen in that country.
QVector<int> Planer::reiseroute(const ReisePlan &reise)
{
    QVector<int> route;
    const int etappen = reise.reisetage - 1;
    QVector<int> vorrat;
    int landJetzt = -1, hier = m_welt.heimat;
    for (int j = 0; j < etappen; ++j) {
        const int land = reise.laender.at(j * int(reise.laender.size()) / etappen);
        if (land != landJetzt || vorrat.isEmpty()) {
            vorrat = m_welt.laender.at(land).staedte;
            vorrat.removeAll(m_welt.heimat);
            if (vorrat.size() > 1)
                vorrat.removeAll(hier);
            landJetzt = land;
        }
        std::stable_sort(vorrat.begin(), vorrat.end(), [&](int a, int b) {
            return strassenKm(m_welt.staedte.at(hier), m_welt.staedte.at(a)) <
                   strassenKm(m_welt.staedte.at(hier), m_welt.staedte.at(b));
        });
        hier = vorrat.takeAt(vorrat.size() > 1 && m_z.chance(0.3) ? 1 : 0);
        route << hier;
    }
    route << m_welt.heimat;
    return route;
}

double Planer::preis(int art, const Tag &tag)
{
    // Euro per litre in Germany by year; the country's factor and a little noise on top.
    static const QHash<int, double> jahr = {{2014, 1.28}, {2015, 1.15}, {2016, 1.08}, {2017, 1.15}, {2018, 1.27},
                                            {2019, 1.27}, {2020, 1.11}, {2021, 1.39}, {2022, 1.95}, {2023, 1.73},
                                            {2024, 1.65}, {2025, 1.60}};
    const double basis = jahr.value(tag.datum.year(), 1.45);
    const double land = m_welt.laender.at(m_welt.staedte.at(tag.stadt).land).preisFaktor;
    const double art_faktor = art == KAT_GAS ? 0.48 : art == KAT_ADBLUE ? 0.55 : 1.0;
    const double landFaktor = art == KAT_ADBLUE ? 0.5 + 0.5 * land : land;
    return basis * art_faktor * landFaktor * m_z.real(0.97, 1.03);
}

// One refuelling at the reading kmStelle: fills up (or partly) and records the quantities as the
// refuelling window would store them for the unit of the country.
void Planer::tanken(Tag &tag, int art, double &stand, double tank, int kmStelle)
{
    Tankung t;
    t.art = art;
    t.km = art == KAT_GAS ? -1 : kmStelle;
    t.stadt = tag.stadt;
    t.ohneOrt = m_z.chance(0.15);
    const Land &land = m_welt.laender.at(m_welt.staedte.at(tag.stadt).land);
    double liter = tank - stand;
    if (art != KAT_GAS && m_z.chance(0.12)) {
        const double teil = art == KAT_ADBLUE ? 10.0 : 10.0 * m_z.zahl(2, 5);
        if (stand + teil >= 0.6 * tank && teil < liter) {
            liter = teil;
            t.voll = false;
        }
    } else if (art == KAT_GAS && m_z.chance(0.1)) {
        liter = std::min(liter, 10.0);
        t.voll = false;
    }
    t.einheit = art == KAT_GAS ? land.gasEinheit : land.spritEinheit;
    if (t.einheit == EINHEIT_GALLONE_US) {
        const double gallonen = t.voll ? std::round(liter / GALLONE_US_LITER * 100) / 100
                                       : std::max(1.0, std::round(liter / GALLONE_US_LITER));
        t.menge = t.voll ? QString::number(gallonen, 'f', 2) : QString::number(int(gallonen));
        t.literWert = gallonen * GALLONE_US_LITER;
        t.liter = einStellig(t.literWert);
        t.kg = LEER; // the window computes kilograms only from litres or kilograms, also for gas
    } else if (t.einheit == EINHEIT_KG) {
        const double kg = std::round(liter / KG_LITER_LPG * 10) / 10;
        t.menge = QString::number(kg, 'f', 1);
        t.kg = t.menge;
        t.literWert = kg * KG_LITER_LPG;
        t.liter = einStellig(t.literWert);
    } else {
        t.menge = t.voll ? QString::number(liter, 'f', 2) : QString::number(int(liter));
        t.literWert = t.menge.toDouble();
        t.liter = t.menge;
        t.kg = art == KAT_GAS ? einStellig(t.literWert / KG_LITER_LPG) : LEER;
    }
    t.euroWert = t.literWert * preis(art, tag);
    stand += t.literWert;
    tag.tankungen << t;
}

// Drives km on this day: the odometer moves on, diesel and AdBlue are used, and each runs to the
// pump when it gets low, at the reading where that happens.
void Planer::fahren(Tag &tag, int km)
{
    const double verbrauch = m_z.real(10.0, 13.0) / 100.0; // litres per km
    const double adblueAnteil = 0.045;
    const int start = m_km;
    double gefahren = 0;
    while (gefahren < km) {
        const double dieselSchwelle = m_z.real(0.12, 0.3) * DIESEL_TANK;
        const double adblueSchwelle = m_z.real(0.1, 0.25) * ADBLUE_TANK;
        const double bisDiesel = std::max(0.0, (m_diesel - dieselSchwelle) / verbrauch);
        const double bisAdblue = std::max(0.0, (m_adblue - adblueSchwelle) / (verbrauch * adblueAnteil));
        const double schritt = std::min({bisDiesel, bisAdblue, double(km) - gefahren});
        gefahren += schritt;
        m_diesel -= schritt * verbrauch;
        m_adblue -= schritt * verbrauch * adblueAnteil;
        if (gefahren >= km)
            break;
        const int stelle = start + int(std::round(gefahren));
        if (bisDiesel <= bisAdblue) {
            const int kmStand = std::max(stelle, m_letzterDieselKm + 1);
            tanken(tag, KAT_DIESEL, m_diesel, DIESEL_TANK, kmStand);
            m_letzterDieselKm = kmStand;
        } else {
            const int kmStand = std::max(stelle, m_letzterAdblueKm + 1);
            tanken(tag, KAT_ADBLUE, m_adblue, ADBLUE_TANK, kmStand);
            m_letzterAdblueKm = kmStand;
        }
    }
    m_km = start + km;
}

void Planer::gasVerbrauchen(Tag &tag)
{
    const int monat = tag.datum.month();
    const double lat = m_welt.staedte.at(tag.stadt).lat;
    const bool kalt = (monat <= 3 || monat >= 11) && lat > 30;
    m_gas = std::max(0.5, m_gas - m_z.real(0.6, 1.6) * (kalt ? 1.8 : 1.0));
    if (tag.hatEtappe && m_gas < 9.0)
        tanken(tag, KAT_GAS, m_gas, GAS_TANK, -1);
}

// Marks what a journal of years shows now and then: a refuelling without cost data, and a restart of
// the diesel series after refuellings were forgotten.
void Planer::sonderfaelleMarkieren()
{
    QVector<Tankung *> alle, diesel;
    for (Tag &t : m_plan.tage) {
        for (Tankung &k : t.tankungen) {
            alle << &k;
            if (k.art == KAT_DIESEL)
                diesel << &k;
        }
    }
    if (diesel.size() < 4)
        return;
    const int neustarts = diesel.size() >= 300 ? 2 : 1;
    for (int i = 1; i <= neustarts; ++i)
        diesel.at(diesel.size() * (2 * i + 1) / (2 * neustarts + 2))->neustart = true;
    diesel.at(diesel.size() / 3)->luecke = true;
    const int luecken = int(alle.size() / 70);
    for (int i = 0; i < luecken; ++i) {
        Tankung *k = alle.at(m_z.zahl(0, int(alle.size()) - 1));
        if (!k->neustart)
            k->luecke = true;
    }
}

// Gives `anzahl` items to days chosen by weight.
void Planer::verteilen(int anzahl, const QVector<double> &gewichte, int Tag::*feld)
{
    const QVector<double> summen = praefixSummen(gewichte);
    if (summen.isEmpty() || summen.last() <= 0)
        return;
    for (int i = 0; i < anzahl; ++i)
        m_plan.tage[m_z.gewichtet(summen)].*feld += 1;
}

void Planer::fotosUndTexteVerteilen()
{
    QVector<int> etappenTage;
    for (int i = 0; i < m_plan.tage.size(); ++i) {
        if (m_plan.tage.at(i).hatEtappe)
            etappenTage << i;
    }
    // Some contacts get a photo of their own (a business card), the rest go to day trips.
    int fotos = m_opt.fotos;
    for (Tag &t : m_plan.tage) {
        for (int k = 0; k < t.kontakte && fotos > 0; ++k) {
            if (m_z.chance(0.15)) {
                ++t.kontaktFotos;
                --fotos;
            }
        }
    }
    QVector<int> mitFotos = etappenTage;
    m_z.mischen(mitFotos);
    const int saetze = std::min(int(mitFotos.size()), (fotos + 5) / 6);
    mitFotos.resize(saetze);
    std::sort(mitFotos.begin(), mitFotos.end());
    for (int i : mitFotos)
        m_plan.tage[i].fotos = 1;
    QVector<double> gewichte;
    for (int i = 0; i < saetze; ++i)
        gewichte << m_z.real(0.2, 1.8);
    const QVector<double> summen = praefixSummen(gewichte);
    for (int i = saetze; i < fotos && saetze > 0; ++i)
        m_plan.tage[mitFotos.at(m_z.gewichtet(summen))].fotos += 1;

    QVector<int> kontaktTage;
    for (int i = 0; i < m_plan.tage.size(); ++i) {
        if (m_plan.tage.at(i).kontaktFotos > 0)
            kontaktTage << i;
    }
    for (int i = 0; i < m_opt.texte && !etappenTage.isEmpty(); ++i) {
        const double wurf = m_z.real(0, 1);
        if (wurf < 0.15 && !kontaktTage.isEmpty())
            m_plan.tage[m_z.eins(kontaktTage)].kontaktTexte += 1;
        else if (wurf < 0.75 && !mitFotos.isEmpty())
            m_plan.tage[m_z.eins(mitFotos)].texte += 1;
        else
            m_plan.tage[m_z.eins(etappenTage)].texte += 1; // texts alone, or more for a day with photos
    }
}

void Planer::tracksVerteilen()
{
    QVector<int> neu;
    for (int i = 0; i < m_plan.tage.size(); ++i) {
        if (m_plan.tage.at(i).neuerOrt)
            neu << i;
    }
    if (neu.isEmpty())
        return;
    m_z.mischen(neu);
    for (int i = 0; i < m_opt.tracks; ++i)
        m_plan.tage[neu.at(i % neu.size())].tracks += 1;
}

Plan Planer::planen()
{
    const QDate beginn = m_opt.bis.addYears(-m_opt.jahre).addDays(1);
    const int tageGesamt = int(beginn.daysTo(m_opt.bis)) + 1;
    const int reisetage = std::clamp(int(std::round(m_opt.ereignisse * 0.10)), 12, int(tageGesamt / 1.7));
    const int anzahl = std::clamp(int(std::round(m_opt.jahre * 2.5)), 3, std::max(3, reisetage / 4));
    reisenPlanen(reisetage, anzahl, tageGesamt);
    tageAnlegen(beginn, tageGesamt);

    m_km = 8000 + m_z.zahl(0, 4000);
    m_letzterDieselKm = m_km - 1;
    m_letzterAdblueKm = m_km - 1;
    m_adblue = m_z.real(6, ADBLUE_TANK);
    QSet<int> besucht;
    besucht.insert(m_welt.heimat);
    int i = 0;
    // At home the vehicle is driven now and then, at most a tenth of the trips' distance, so that many
    // years with few trips do not fill the journal with refuellings at home.
    int heimTage = 0;
    for (const Tag &t : m_plan.tage)
        heimTage += int(!t.unterwegs);
    const double heimFahrt = std::min(0.25, 0.1 * reisetage * 200.0 / std::max(1, heimTage * 49));
    while (i < m_plan.tage.size()) {
        Tag &tag = m_plan.tage[i];
        if (tag.reise < 0) {
            if (m_z.chance(heimFahrt))
                fahren(tag, m_z.zahl(8, 90));
            tag.km = m_km;
            ++i;
            continue;
        }
        // A whole trip: travel days spread over its span, the first and the last among them.
        const ReisePlan &reise = m_plan.reisen.at(tag.reise);
        const QVector<int> route = reiseroute(reise);
        QVector<int> innen;
        for (int k = 1; k < reise.spanne - 1; ++k)
            innen << k;
        m_z.mischen(innen);
        innen.resize(reise.reisetage - 2);
        QSet<int> fahrtage(innen.begin(), innen.end());
        fahrtage << 0 << reise.spanne - 1;
        int etappe = 0, gesamt = 0, hier = m_welt.heimat;
        for (int k = 0; k < reise.spanne; ++k) {
            Tag &t = m_plan.tage[i + k];
            t.stadt = hier;
            if (fahrtage.contains(k)) {
                const int ziel = route.at(etappe++);
                // A far jump (a ferry, a ship to another continent) counts as one long day on the road.
                const int km = std::clamp(strassenKm(m_welt.staedte.at(hier), m_welt.staedte.at(ziel)) + m_z.zahl(0, 30),
                                          15, 480);
                t.hatEtappe = true;
                t.etappe.vonStadt = hier;
                t.etappe.von = m_welt.staedte.at(hier).name;
                t.etappe.nach = m_welt.staedte.at(ziel).name;
                t.etappe.startKm = m_km;
                t.stadt = ziel;
                fahren(t, km);
                t.etappe.zielKm = m_km;
                t.etappe.tagesKm = km;
                gesamt += km;
                t.etappe.gesamtKm = gesamt;
                t.neuerOrt = !besucht.contains(ziel);
                besucht.insert(ziel);
                hier = ziel;
            }
            gasVerbrauchen(t);
            t.km = m_km;
        }
        i += reise.spanne;
    }
    sonderfaelleMarkieren();

    int &feste = m_plan.festeEreignisse;
    for (const Tag &t : m_plan.tage)
        feste += int(t.hatEtappe) + int(t.tankungen.size());
    // Most costs and contacts come on the road; the days at home get about three in a hundred.
    double unterwegs = 0, daheim = 0;
    for (const Tag &t : m_plan.tage)
        (t.unterwegs ? unterwegs : daheim) += 1;
    const double heimGewicht = 0.03 * unterwegs / std::max(1.0, daheim);
    QVector<double> kostenGewicht, kontaktGewicht;
    for (const Tag &t : m_plan.tage) {
        kostenGewicht << (t.hatEtappe ? 1.2 : t.unterwegs ? 1.0 : heimGewicht);
        kontaktGewicht << (t.unterwegs ? 1.0 : heimGewicht);
    }
    verteilen(std::max(0, m_opt.ereignisse - feste), kostenGewicht, &Tag::kosten);
    verteilen(std::max(3, m_opt.ereignisse / 80), kontaktGewicht, &Tag::kontakte);
    fotosUndTexteVerteilen();
    tracksVerteilen();

    // Trip names: year (or years) and region, unique.
    QSet<QString> namen;
    int pos = 0;
    for (int r = 0; r < m_plan.reisen.size(); ++r) {
        while (m_ablauf.at(pos) != r)
            ++pos;
        const QDate von = m_plan.tage.at(pos).datum;
        const QDate bis = m_plan.tage.at(pos + m_plan.reisen.at(r).spanne - 1).datum;
        QString name = von.year() == bis.year()
                           ? QString::number(von.year())
                           : QString("%1/%2").arg(von.year()).arg(bis.year() % 100, 2, 10, QChar('0'));
        name += " " + m_plan.reisen.at(r).regionName;
        QString eindeutig = name;
        for (int n = 2; namen.contains(eindeutig); ++n)
            eindeutig = name + QString(" (%1)").arg(n);
        namen.insert(eindeutig);
        m_plan.reisen[r].name = eindeutig;
    }
    return m_plan;
}

// ---- Files: photos, texts and tracks ----

// A small landscape: sky and ground in two gradients, a few discs and some grain, all from the seed.
QImage fotoMalen(quint64 saat, const QSize &groesse)
{
    Zufall z(saat);
    QImage bild(groesse, QImage::Format_RGB32);
    const int horizont = z.zahl(groesse.height() / 3, groesse.height() * 2 / 3);
    const QColor himmel = QColor::fromHsv(z.zahl(190, 230), z.zahl(40, 160), z.zahl(170, 255));
    const QColor boden = QColor::fromHsv(z.zahl(20, 130), z.zahl(60, 200), z.zahl(60, 180));
    struct Scheibe
    {
        int x, y, r;
        QRgb farbe;
    };
    QVector<Scheibe> scheiben;
    for (int i = z.zahl(1, 4); i > 0; --i) {
        scheiben << Scheibe{z.zahl(0, groesse.width()), z.zahl(0, groesse.height()),
                            z.zahl(groesse.height() / 12 + 1, groesse.height() / 4 + 2),
                            QColor::fromHsv(z.zahl(0, 359), z.zahl(80, 255), z.zahl(120, 255)).rgb()};
    }
    quint32 korn = quint32(saat) | 1u;
    for (int y = 0; y < groesse.height(); ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
        const bool oben = y < horizont;
        const QColor basis = (oben ? himmel : boden).lighter(100 + (oben ? horizont - y : y - horizont) * 40 /
                                                                       std::max(1, groesse.height()));
        for (int x = 0; x < groesse.width(); ++x) {
            QRgb farbe = basis.rgb();
            for (const Scheibe &s : scheiben) {
                if ((x - s.x) * (x - s.x) + (y - s.y) * (y - s.y) < s.r * s.r)
                    farbe = s.farbe;
            }
            korn = korn * 1664525u + 1013904223u;
            const int d = int(korn >> 28) - 8;
            zeile[x] = qRgb(std::clamp(qRed(farbe) + d, 0, 255), std::clamp(qGreen(farbe) + d, 0, 255),
                            std::clamp(qBlue(farbe) + d, 0, 255));
        }
    }
    return bild;
}

QString pdfText(const QString &text)
{
    QString ergebnis;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.unicode() >= 128)
            continue;
        if (c == '(' || c == ')' || c == '\\')
            ergebnis += '\\';
        ergebnis += c;
    }
    return ergebnis;
}

// A valid one-page PDF with two lines of text; written by hand, so thousands cost nothing.
QByteArray pdfBauen(const QString &titel, const QString &zeile)
{
    const QByteArray inhalt = QString("BT /F1 18 Tf 72 770 Td (%1) Tj 0 -28 Td /F1 12 Tf (%2) Tj ET\n")
                                  .arg(pdfText(titel), pdfText(zeile))
                                  .toLatin1();
    const QList<QByteArray> objekte = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(inhalt.size()) + " >>\nstream\n" + inhalt + "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<int> stellen;
    for (int i = 0; i < objekte.size(); ++i) {
        stellen << int(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objekte.at(i) + "\nendobj\n";
    }
    const int xref = int(pdf.size());
    pdf += "xref\n0 " + QByteArray::number(objekte.size() + 1) + "\n0000000000 65535 f \n";
    for (int s : stellen)
        pdf += QByteArray::number(s).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objekte.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QString xml(const QString &text) { return text.toHtmlEscaped(); }

// A track from one town to the next: points on a slightly bent line, with heights and times of that day.
QByteArray gpxBauen(const QString &name, const Stadt &von, const Stadt &nach, const QDate &datum, Zufall &z)
{
    QString gpx = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<gpx version=\"1.1\" creator=\"Kavi-Vivar Beispieljournal\" "
                  "xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
                  " <trk><name>" +
                  xml(name) + "</name><trkseg>\n";
    const int punkte = 24;
    const double bogen = z.real(-0.15, 0.15);
    for (int i = 0; i <= punkte; ++i) {
        const double f = double(i) / punkte;
        const double quer = bogen * std::sin(f * M_PI);
        const double lat = von.lat + (nach.lat - von.lat) * f + quer * (nach.lon - von.lon) + z.real(-0.002, 0.002);
        const double lon = von.lon + (nach.lon - von.lon) * f - quer * (nach.lat - von.lat) + z.real(-0.002, 0.002);
        const double hoehe = von.hoehe + (nach.hoehe - von.hoehe) * f + z.real(-15, 15);
        const QString zeit = datum.toString("yyyy-MM-dd") + QString("T%1:%2:00Z")
                                                                .arg(8 + i * 8 / punkte, 2, 10, QChar('0'))
                                                                .arg((i * 20) % 60, 2, 10, QChar('0'));
        gpx += QString("  <trkpt lat=\"%1\" lon=\"%2\"><ele>%3</ele><time>%4</time></trkpt>\n")
                   .arg(lat, 0, 'f', 6)
                   .arg(lon, 0, 'f', 6)
                   .arg(hoehe, 0, 'f', 1)
                   .arg(zeit);
    }
    gpx += " </trkseg></trk>\n</gpx>\n";
    return gpx.toUtf8();
}

bool dateiSchreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size()) {
        fehlerAusgabe() << "Datei nicht schreibbar: " << pfad << '\n';
        return false;
    }
    return true;
}

// ---- Writing the plan into the database ----
class Schreiber
{
public:
    Schreiber(const Optionen &opt, const Welt &welt, Zufall &z)
        : m_opt(opt)
        , m_welt(welt)
        , m_z(z)
        , m_db(QSqlDatabase::database(VERBINDUNG))
    {
    }

    bool schreiben(const Plan &plan);
    QString zusammenfassung() const;

private:
    struct VerbrauchsZeile
    {
        QDate datum;
        int km;
        double liter;
        double euro;
        bool voll, luecke;
    };

    bool stammwerteLesen();
    bool einfuegen(const QString &sql, const QVariantList &werte, qint64 *id = nullptr);
    bool wert(const QString &sql, const QVariantList &werte, QVariant &ergebnis);
    bool fahrzeugUndReisen(const Plan &plan);
    bool tagSchreiben(const Tag &tag);
    bool etappeSchreiben(const Tag &tag, qint64 reise);
    bool tankungSchreiben(const Tag &tag, const Tankung &t, qint64 reise);
    bool kostenSchreiben(const Tag &tag, qint64 reise);
    bool kontakteSchreiben(const Tag &tag, qint64 reise);
    bool verbrauchSchreiben(const Plan &plan);

    bool ortNachName(const QString &name, qint64 &id);
    bool ortMitKoordinaten(const Tag &tag, qint64 &id);
    static QString kostenSchluessel(int waehrung, int bezahlart, const QString &betrag, const QString &euro);
    bool kostenOrt(const Tag &tag, const QString &kategorie, qint64 &ort);
    bool kostenZeile(int waehrung, int bezahlart, const QString &betrag, const QString &euro, qint64 &id);
    bool tankZeile(const Tankung &t, const QString &bemerkung, qint64 &id);
    bool fotoSatz(const QDate &datum, int fotos, int texte, const QString &thema, qint64 &id);
    QString fotosAnlegen(const QDate &datum, int anzahl, bool &ok);
    QString texteAnlegen(const QDate &datum, int anzahl, const QString &thema, bool &ok);
    int waehrungFuer(const Tag &tag) const;
    void betraege(int waehrung, double euroWert, QString &betrag, QString &euro) const;
    QString wetterTerme(const Tag &tag, int &tmin, int &tmax);

    const Optionen &m_opt;
    const Welt &m_welt;
    Zufall &m_z;
    QSqlDatabase m_db;

    QHash<QString, int> m_waehrung;
    QHash<int, double> m_faktor; // 0 for an empty factor
    QHash<QString, int> m_bezahlart;
    QHash<QString, int> m_kategorie;
    QStringList m_wetter;
    qint64 m_allgemein = 0;
    QVector<qint64> m_reiseIds;

    QHash<QString, qint64> m_orte;      // name → row; names are unique in the journal
    QHash<int, QString> m_ortName;      // town → name of its overnight place
    QHash<QString, qint64> m_kosten;    // all values → row
    QHash<QString, qint64> m_tanken;    // search values → row
    QSet<QString> m_reisekosten;        // trip, cost, category, place of every trip cost
    QSet<QString> m_kontakte;           // last name, first name, e-mail, trip
    qint64 m_tagesFotoSatz = 0;         // photo set of the current day trip, for contacts met that day
    QHash<qint64, QVector<VerbrauchsZeile>> m_verbrauch[5];

    int m_fotoNr = 0, m_textNr = 0, m_trackNr = 0;
    int m_ereignisse = 0, m_etappen = 0, m_tankungen = 0, m_reiseKosten = 0, m_kontaktZahl = 0;
};

bool Schreiber::einfuegen(const QString &sql, const QVariantList &werte, qint64 *id)
{
    QSqlQuery q(m_db);
    if (!q.prepare(sql)) {
        fehlerAusgabe() << "SQL nicht vorbereitet: " << q.lastError().text() << "\n  " << sql << '\n';
        return false;
    }
    for (const QVariant &w : werte)
        q.addBindValue(w);
    if (!q.exec()) {
        fehlerAusgabe() << "SQL fehlgeschlagen: " << q.lastError().text() << "\n  " << sql << '\n';
        return false;
    }
    if (id)
        *id = q.lastInsertId().toLongLong();
    return true;
}

bool Schreiber::wert(const QString &sql, const QVariantList &werte, QVariant &ergebnis)
{
    QSqlQuery q(m_db);
    q.prepare(sql);
    for (const QVariant &w : werte)
        q.addBindValue(w);
    if (!q.exec() || !q.next()) {
        fehlerAusgabe() << "Im Seed fehlt: " << sql << ' ' << werte.value(0).toString() << '\n';
        return false;
    }
    ergebnis = q.value(0);
    return true;
}

// The ids of the seed's lists, found by their canonical names, and the currencies the journal adds.
bool Schreiber::stammwerteLesen()
{
    const QList<QPair<QString, double>> neu = {{"NOK (Norw. Krone)", 0.086}, {"SEK (Schwed. Krone)", 0.087}};
    for (const auto &[name, faktor] : neu) {
        if (!einfuegen("INSERT INTO tblkostenwaehrung (kostWae_bezeichnung, kostWae_faktor) VALUES (?, ?)",
                       {name, QString::number(faktor)}))
            return false;
    }
    if (!einfuegen("INSERT INTO tblreisekosten (reisekost_bezeichnung) VALUES (?)", {QString("Reparatur")}))
        return false;
    QSqlQuery q(m_db);
    if (!q.exec("SELECT kostWae_id, kostWae_bezeichnung, kostWae_faktor FROM tblkostenwaehrung"))
        return false;
    while (q.next()) {
        m_waehrung.insert(q.value(1).toString(), q.value(0).toInt());
        m_faktor.insert(q.value(0).toInt(), q.value(2).toDouble());
    }
    if (!q.exec("SELECT bezArt_id, bezArt_bezeichnung FROM tblbezahlart"))
        return false;
    while (q.next())
        m_bezahlart.insert(q.value(1).toString(), q.value(0).toInt());
    if (!q.exec("SELECT reisekost_id, reisekost_bezeichnung FROM tblreisekosten WHERE reisekost_id > 1"))
        return false;
    while (q.next())
        m_kategorie.insert(q.value(1).toString(), q.value(0).toInt());
    if (!q.exec("SELECT wetter_list FROM tblwetter ORDER BY wetter_id"))
        return false;
    while (q.next())
        m_wetter << q.value(0).toString();
    for (const Land &l : m_welt.laender) {
        if (!m_waehrung.contains(l.waehrung)) {
            fehlerAusgabe() << "Im Seed fehlt die Währung " << l.waehrung << '\n';
            return false;
        }
    }
    const QStringList noetig = {"Keine Angabe", "bar", "EC-Karte", "Kreditkarte", "Überweisung", "Paypal"};
    for (const QString &n : noetig) {
        if (!m_bezahlart.contains(n)) {
            fehlerAusgabe() << "Im Seed fehlt die Bezahlart " << n << '\n';
            return false;
        }
    }
    const QStringList kategorien = {"Sonstige", "Hotel", "Camping", "Gebühren", "Mautgebühren", "Transport",
                                    "Alkohol", "Lebensmittel", "Reparatur"};
    for (const QString &n : kategorien) {
        if (!m_kategorie.contains(n)) {
            fehlerAusgabe() << "Im Seed fehlt die Kostenstelle " << n << '\n';
            return false;
        }
    }
    // Refuellings are filed under category 6 "Tanken"; the windows hold that id as a constant.
    if (m_kategorie.value("Tanken") != 6 || m_wetter.isEmpty()) {
        fehlerAusgabe() << "Seed passt nicht: Kostenstelle 6 ist nicht 'Tanken' oder keine Wetterbegriffe\n";
        return false;
    }
    QVariant id;
    if (!wert("SELECT reise_id FROM tblreise WHERE reise_bezeichnung = ?", {QString("Allgemein - Keine Vivar")}, id))
        return false;
    m_allgemein = id.toLongLong();
    return true;
}

bool Schreiber::fahrzeugUndReisen(const Plan &plan)
{
    const QDate erstzulassung = plan.tage.first().datum.addYears(-1).addDays(m_z.zahl(0, 200));
    if (!einfuegen("INSERT INTO tblfahrzeug (fahrzeug_bez, fahrzeug_fin, fahrzeug_erstzul, kraftstoff_haupt, "
                   "hat_adblue, hat_gas, fahrzeug_bem, fahrzeug_aktiv, archiv_db_pfad, fahrzeug_archiv_datum) "
                   "VALUES (?, ?, ?, 'Diesel', 1, 1, ?, 1, NULL, NULL)",
                   {QString("Kastenwagen 640 (Beispiel)"), QString("WKV64000%1").arg(m_z.zahl(100000000, 999999999)),
                    datumText(erstzulassung), QString("Beispieljournal, Zufall %1").arg(m_opt.zufall)}))
        return false;
    for (const ReisePlan &r : plan.reisen) {
        qint64 id = 0;
        if (!einfuegen("INSERT INTO tblreise (reise_bezeichnung) VALUES (?)", {r.name}, &id))
            return false;
        m_reiseIds << id;
    }
    return true;
}

bool Schreiber::ortNachName(const QString &name, qint64 &id)
{
    if (m_orte.contains(name)) {
        id = m_orte.value(name);
        return true;
    }
    // Found by name only, as a place typed in the refuelling, cost or contacts window: no coordinates.
    if (!einfuegen("INSERT INTO tblorte (ort_bezeichnung) VALUES (?)", {name}, &id))
        return false;
    m_orte.insert(name, id);
    return true;
}

// The overnight place of a day trip, with coordinates, altitude and, on the first visit, its tracks.
bool Schreiber::ortMitKoordinaten(const Tag &tag, qint64 &id)
{
    const Stadt &stadt = m_welt.staedte.at(tag.stadt);
    if (!m_ortName.contains(tag.stadt)) {
        static const QStringList arten = {"Camping", "Stellplatz", "Parkplatz", "Wildcamp bei", "Stellplatz am Hafen"};
        m_ortName.insert(tag.stadt,
                         tag.stadt == m_welt.heimat ? "Zuhause " + stadt.name : m_z.eins(arten) + " " + stadt.name);
    }
    const QString name = m_ortName.value(tag.stadt);
    if (m_orte.contains(name)) {
        id = m_orte.value(name);
        return true;
    }
    QString navListe; // null: no tracks, stored as NULL
    for (int i = 0; i < tag.tracks; ++i) {
        const QString datei = QString("%1_%2%3.gpx")
                                  .arg(datumText(tag.datum), dateiNamensTeil(stadt.name))
                                  .arg(i == 0 ? QString() : QString("_%1").arg(i + 1));
        if (!dateiSchreiben(m_opt.ziel + "/PDF/Navigation/" + datei,
                            gpxBauen(tag.etappe.von + " - " + tag.etappe.nach, m_welt.staedte.at(tag.etappe.vonStadt), stadt,
                                     tag.datum, m_z)))
            return false;
        navListe += datei + ",";
        ++m_trackNr;
    }
    const double lat = stadt.lat + m_z.real(-0.03, 0.03);
    const double lon = stadt.lon + m_z.real(-0.03, 0.03);
    const QString hoehe = m_z.chance(0.1) ? LEER : QString::number(stadt.hoehe + m_z.zahl(-5, 25));
    if (!einfuegen("INSERT INTO tblorte (ort_bezeichnung, ort_lat, ort_lon, ort_hoehe, ort_navDatei) "
                   "VALUES (?, ?, ?, ?, ?)",
                   {name, QString::number(lat, 'f', 6), QString::number(lon, 'f', 6), hoehe, navListe}, &id))
        return false;
    m_orte.insert(name, id);
    return true;
}

QString Schreiber::kostenSchluessel(int waehrung, int bezahlart, const QString &betrag, const QString &euro)
{
    return QString("%1|%2|%3|%4").arg(waehrung).arg(bezahlart).arg(betrag, euro);
}

bool Schreiber::kostenZeile(int waehrung, int bezahlart, const QString &betrag, const QString &euro, qint64 &id)
{
    const QString schluessel = kostenSchluessel(waehrung, bezahlart, betrag, euro);
    if (m_kosten.contains(schluessel)) {
        id = m_kosten.value(schluessel);
        return true;
    }
    if (!einfuegen("INSERT INTO tblkosten (kostWae_id_f, bezArt_id_f, kost_betrag, kost_betragEuro) VALUES (?, ?, ?, ?)",
                   {QString::number(waehrung), QString::number(bezahlart), betrag, euro}, &id))
        return false;
    m_kosten.insert(schluessel, id);
    return true;
}

bool Schreiber::tankZeile(const Tankung &t, const QString &bemerkung, qint64 &id)
{
    const QString schluessel = QString("%1|%2|%3|%4|%5|%6")
                                   .arg(t.einheit)
                                   .arg(t.art)
                                   .arg(t.menge.toDouble(), 0, 'f', 2)
                                   .arg(t.voll)
                                   .arg(t.luecke)
                                   .arg(t.neustart);
    if (m_tanken.contains(schluessel)) {
        id = m_tanken.value(schluessel);
        return true;
    }
    if (!einfuegen("INSERT INTO tbltanken (volEinh_id_f, tankKat_id_f, tank_menge, tank_mengeLiter, tank_voll, "
                   "tank_bemerkungen, tank_mengeKg, tank_kostenLuecke, tank_reiheNeustart) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {QString::number(t.einheit), QString::number(t.art), t.menge, t.liter,
                    QString(t.voll ? "Ja" : "Nein"), bemerkung, t.kg, QString(t.luecke ? "1" : "0"),
                    QString(t.neustart ? "1" : "0")},
                   &id))
        return false;
    m_tanken.insert(schluessel, id);
    return true;
}

QString Schreiber::fotosAnlegen(const QDate &datum, int anzahl, bool &ok)
{
    QString liste;
    for (int i = 0; i < anzahl && ok; ++i) {
        const QString name = QString("IMG_%1_%2.jpg").arg(datum.toString("yyyyMMdd")).arg(++m_fotoNr, 5, 10, QChar('0'));
        const QImage bild = fotoMalen(m_z.roh(), m_opt.fotoGroesse);
        ok = bild.save(m_opt.ziel + "/PDF/Fotos/" + name, "JPG", 85);
        if (!ok)
            fehlerAusgabe() << "Foto nicht schreibbar: " << name << '\n';
        liste += name + ",";
    }
    return liste;
}

QString Schreiber::texteAnlegen(const QDate &datum, int anzahl, const QString &thema, bool &ok)
{
    static const QStringList arten = {"Beleg", "Faehrticket", "Stellplatzinfo", "Rechnung", "Eintrittskarte",
                                      "Reiseinfo"};
    QString liste;
    for (int i = 0; i < anzahl && ok; ++i) {
        const QString art = thema.isEmpty() ? m_z.eins(arten) : thema;
        const QString name = QString("%1_%2_%3.pdf").arg(art, datum.toString("yyyyMMdd")).arg(++m_textNr, 4, 10, QChar('0'));
        ok = dateiSchreiben(m_opt.ziel + "/PDF/Texte/" + name,
                            pdfBauen(art + " " + datum.toString("dd.MM.yyyy"), "Beispieljournal Kavi-Vivar, Nr. " +
                                                                                 QString::number(m_textNr)));
        liste += name + ",";
    }
    return liste;
}

// A photo and text set: a list of no files of a kind is NULL, as the photo component stores it.
bool Schreiber::fotoSatz(const QDate &datum, int fotos, int texte, const QString &thema, qint64 &id)
{
    bool ok = true;
    const QString fotoListe = fotos > 0 ? fotosAnlegen(datum, fotos, ok) : QString();
    const QString textListe = texte > 0 ? texteAnlegen(datum, texte, thema, ok) : QString();
    return ok && einfuegen("INSERT INTO tblfotos (foto_liste, foto_texte) VALUES (?, ?)", {fotoListe, textListe}, &id);
}

QString Schreiber::wetterTerme(const Tag &tag, int &tmin, int &tmax)
{
    const Stadt &s = m_welt.staedte.at(tag.stadt);
    const double lat = std::abs(s.lat);
    const double mittel = 30 - 0.5 * std::abs(lat - 10) + (2 + 0.18 * lat) * std::cos(2 * M_PI * (tag.datum.dayOfYear() - 200) / 365.0) -
                          0.0065 * s.hoehe;
    tmin = int(std::round(mittel - 5 + m_z.real(-2, 2)));
    tmax = int(std::round(mittel + 5 + m_z.real(-3, 3)));
    if (m_z.chance(0.08))
        return QString(); // nothing chosen: NULL
    QStringList terme;
    const double regen = tmax > 30 ? 0.05 : 0.3;
    if (tmax < 2 && m_z.chance(0.5))
        terme << "Schnee";
    else if (m_z.chance(regen))
        terme << "Regen";
    else if (m_z.chance(0.55))
        terme << "sonnig";
    else
        terme << "bewölkt";
    if (m_z.chance(0.15))
        terme << (m_z.chance(0.1) ? "stürmisch" : "windig");
    if (tag.datum.month() >= 6 && tag.datum.month() <= 8 && m_z.chance(0.05))
        terme << "Gewitter";
    terme.removeIf([this](const QString &t) { return !m_wetter.contains(t); });
    return terme.isEmpty() ? QString() : terme.join(",");
}

bool Schreiber::etappeSchreiben(const Tag &tag, qint64 reise)
{
    static const QStringList platzBem = {"ruhig, Strom vorhanden", "Ver- und Entsorgung vor Ort", "laut wegen der Straße",
                                         "Blick aufs Meer", "kostenlos", "sehr voll, gerade noch Platz bekommen",
                                         "Duschen sauber", "schattig unter Bäumen", "nachts Polizeikontrolle, alles gut"};
    static const QStringList wetterBem = {"morgens Nebel", "abends Gewitter", "sehr schwül", "Sandsturm am Nachmittag",
                                          "klare Nacht, Sterne", "Dauerregen"};
    qint64 ort = 0, leg = 0;
    if (!ortMitKoordinaten(tag, ort))
        return false;
    int tmin = 0, tmax = 0;
    const QString terme = wetterTerme(tag, tmin, tmax);
    const bool ohneTemperatur = m_z.chance(0.05);
    const Etappe &e = tag.etappe;
    if (!einfuegen("INSERT INTO tblreisetagestrip (trip_von, trip_bis, trip_startKm, trip_zielKm, trip_tagesKm, "
                   "trip_gesamtKm, trip_bemerkungen, wetter_allg, wetter_bem, wetter_min, wetter_max) "
                   "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {e.von, e.nach, QString::number(e.startKm), QString::number(e.zielKm), QString::number(e.tagesKm),
                    QString::number(e.gesamtKm), m_z.chance(0.6) ? m_z.eins(platzBem) : LEER, terme,
                    m_z.chance(0.2) ? m_z.eins(wetterBem) : LEER, ohneTemperatur ? LEER : QString::number(tmin),
                    ohneTemperatur ? LEER : QString::number(tmax)},
                   &leg))
        return false;
    m_tagesFotoSatz = 0;
    if (tag.fotos + tag.texte > 0 && !fotoSatz(tag.datum, tag.fotos, tag.texte, QString(), m_tagesFotoSatz))
        return false;
    const QVariant foto = m_tagesFotoSatz ? QVariant(QString::number(m_tagesFotoSatz)) : QVariant(QString());
    ++m_etappen;
    ++m_ereignisse;
    return einfuegen("INSERT INTO tblereignis (reise_id_f, ort_id_f, trip_id_f, erg_dat_von, erg_km, foto_id_f) "
                     "VALUES (?, ?, ?, ?, ?, ?)",
                     {QString::number(reise), QString::number(ort), QString::number(leg), datumText(tag.datum),
                      QString::number(e.startKm), foto});
}

int Schreiber::waehrungFuer(const Tag &tag) const
{
    return m_waehrung.value(m_welt.laender.at(m_welt.staedte.at(tag.stadt).land).waehrung);
}

// Amount in the currency and its euro value as the cost component computes it ("%0.2f" of amount × factor).
void Schreiber::betraege(int waehrung, double euroWert, QString &betrag, QString &euro) const
{
    const double faktor = m_faktor.value(waehrung);
    const double wert = faktor > 0 ? euroWert / faktor : euroWert;
    betrag = geld(faktor > 0 && faktor < 0.01 ? std::round(wert / 250) * 250 : wert); // dinars come in notes
    euro = Zahlen::zuDb(Zahlen::festWiePrintf(betrag.toDouble() * faktor, 2));
}

bool Schreiber::tankungSchreiben(const Tag &tag, const Tankung &t, qint64 reise)
{
    static const QStringList bemerkungen = {"Autohof", "Preis an der Autobahn hoch", "Tankwart sehr freundlich",
                                            "nur bar möglich", "vor der Grenze noch voll gemacht"};
    const QString bemerkung = m_z.chance(0.1) ? m_z.eins(bemerkungen) : LEER;
    const Land &land = m_welt.laender.at(m_welt.staedte.at(t.stadt).land);
    qint64 ort = 1, tank = 0, kosten = 0;
    if (!t.ohneOrt && !ortNachName(m_z.eins(land.tankstellen) + " " + m_welt.staedte.at(t.stadt).name, ort))
        return false;
    if (!tankZeile(t, bemerkung, tank))
        return false;
    QString betrag, euro;
    if (!t.luecke) {
        const int waehrung = waehrungFuer(tag);
        betraege(waehrung, t.euroWert, betrag, euro);
        const QString bezahlart = m_z.chance(0.5) ? "Kreditkarte" : m_z.chance(0.6) ? "EC-Karte" : "bar";
        if (!kostenZeile(waehrung, m_bezahlart.value(bezahlart), betrag, euro, kosten))
            return false;
    }
    m_verbrauch[t.art][reise] << VerbrauchsZeile{tag.datum, t.km, t.literWert, euro.toDouble(), t.voll, t.luecke};
    ++m_tankungen;
    ++m_ereignisse;
    return einfuegen("INSERT INTO tblereignis (reise_id_f, ort_id_f, kost_id_f, reisekost_id_f, tank_id_f, erg_dat_von, "
                     "erg_km, erg_bemerkungen) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                     {QString::number(reise), QString::number(ort), t.luecke ? QString() : QString::number(kosten),
                      QString::number(m_kategorie.value("Tanken")), QString::number(tank), datumText(tag.datum),
                      t.km < 0 ? QString() : QString::number(t.km), bemerkung});
}

namespace kostenarten {
struct Art
{
    const char *kategorie;
    double gewicht, min, max;
    const char *zahlung; // candidates, the first most likely
};
// On the road, and at home between the trips.
const Art UNTERWEGS[] = {
    {"Lebensmittel", 35, 4, 120, "EC-Karte|bar|Kreditkarte"}, {"Camping", 12, 14, 48, "bar|EC-Karte|Kreditkarte"},
    {"Gebühren", 10, 3, 30, "bar|EC-Karte"},                   {"Alkohol", 8, 4, 40, "bar|EC-Karte"},
    {"Mautgebühren", 8, 2, 65, "Kreditkarte|bar"},             {"Sonstige", 10, 2, 180, "bar|EC-Karte|Paypal"},
    {"Transport", 5, 2, 650, "Kreditkarte|Überweisung|Paypal"}, {"Hotel", 1.5, 55, 160, "Kreditkarte|Überweisung"},
    {"Reparatur", 1, 40, 900, "Überweisung|Kreditkarte|bar"},
};
const Art DAHEIM[] = {
    {"Sonstige", 50, 5, 400, "Überweisung|Paypal|EC-Karte"}, {"Gebühren", 20, 10, 250, "Überweisung|Bankeinzug"},
    {"Reparatur", 15, 60, 1500, "Überweisung|EC-Karte"},      {"Lebensmittel", 15, 20, 150, "EC-Karte|bar"},
};

template <size_t N>
const Art &waehlen(const Art (&arten)[N], Zufall &z)
{
    QVector<double> g;
    for (const Art &a : arten)
        g << a.gewicht;
    return arten[z.gewichtet(praefixSummen(g))];
}
} // namespace kostenarten

// The place a trip cost names: the overnight place for camping and fees, a shop, hotel, workshop or
// ferry by name, or "no place".
bool Schreiber::kostenOrt(const Tag &tag, const QString &kategorie, qint64 &ort)
{
    const Stadt &stadt = m_welt.staedte.at(tag.stadt);
    const Land &land = m_welt.laender.at(stadt.land);
    ort = 1;
    if ((kategorie == "Camping" || kategorie == "Gebühren") && tag.unterwegs && m_ortName.contains(tag.stadt))
        ort = m_orte.value(m_ortName.value(tag.stadt), 1);
    else if ((kategorie == "Lebensmittel" || kategorie == "Alkohol") && m_z.chance(0.6))
        return ortNachName(m_z.eins(land.maerkte) + " " + stadt.name, ort);
    else if (kategorie == "Hotel")
        return ortNachName("Hotel " + stadt.name, ort);
    else if (kategorie == "Reparatur")
        return ortNachName("Werkstatt " + stadt.name, ort);
    else if (kategorie == "Transport" && m_z.chance(0.5))
        return ortNachName(m_z.eins(QStringList{"Fähre", "Bahnhof", "Busbahnhof"}) + " " + stadt.name, ort);
    return true;
}

bool Schreiber::kostenSchreiben(const Tag &tag, qint64 reise)
{
    static const QHash<QString, QStringList> bemerkungen = {
        {"Lebensmittel", {"Wocheneinkauf", "Markt am Hafen", "Bäcker"}},
        {"Camping", {"zwei Nächte", "inkl. Strom", "ACSI-Karte"}},
        {"Gebühren", {"Entsorgung", "Parkgebühr", "Eintritt Museum"}},
        {"Mautgebühren", {"Vignette", "Autobahn", "Brücke"}},
        {"Transport", {"Fähre", "Bus in die Stadt", "Seilbahn"}},
        {"Reparatur", {"Reifen geflickt", "Ölwechsel", "Scheibenwischer"}},
    };
    for (int i = 0; i < tag.kosten; ++i) {
        const kostenarten::Art &art = tag.unterwegs ? kostenarten::waehlen(kostenarten::UNTERWEGS, m_z)
                                                    : kostenarten::waehlen(kostenarten::DAHEIM, m_z);
        const QString kategorie = QString::fromUtf8(art.kategorie);
        const QString kat = QString::number(m_kategorie.value(kategorie));
        qint64 ort = 1;
        if (!kostenOrt(tag, kategorie, ort))
            return false;
        const bool ohneWaehrung = m_z.chance(0.005);
        const int waehrung = ohneWaehrung ? m_waehrung.value("Keine Angabe") : waehrungFuer(tag);
        const QStringList zahlungen = QString::fromUtf8(art.zahlung).split('|');
        const int bezahlart = m_bezahlart.value(m_z.chance(0.6) ? zahlungen.first() : m_z.eins(zahlungen));
        double euroWert = m_z.real(art.min, art.max);
        if (kategorie == "Camping" || kategorie == "Gebühren" || kategorie == "Mautgebühren")
            euroWert = std::round(euroWert * 2) / 2; // fees are round: equal fees share one cost row
        // The trip-cost window refuses a second cost with the same trip, cost row, category and place;
        // a cost row that does not exist yet cannot be such a duplicate.
        QString betrag, euro;
        for (;; euroWert += 0.1) {
            betraege(waehrung, euroWert, betrag, euro);
            if (ohneWaehrung)
                euro = geld(0); // a currency without factor converts to 0,00
            const qint64 vorhanden = m_kosten.value(kostenSchluessel(waehrung, bezahlart, betrag, euro), 0);
            if (!vorhanden || !m_reisekosten.contains(QString("%1|%2|%3|%4").arg(reise).arg(vorhanden).arg(kat).arg(ort)))
                break;
        }
        qint64 kosten = 0;
        if (!kostenZeile(waehrung, bezahlart, betrag, euro, kosten))
            return false;
        m_reisekosten.insert(QString("%1|%2|%3|%4").arg(reise).arg(kosten).arg(kat).arg(ort));
        const QString bemerkung =
            m_z.chance(0.2) && bemerkungen.contains(kategorie) ? m_z.eins(bemerkungen.value(kategorie)) : LEER;
        ++m_reiseKosten;
        ++m_ereignisse;
        if (!einfuegen("INSERT INTO tblereignis (reise_id_f, ort_id_f, kost_id_f, reisekost_id_f, erg_dat_von, erg_km, "
                       "erg_bemerkungen) VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {QString::number(reise), QString::number(ort), QString::number(kosten), kat, datumText(tag.datum),
                        m_z.chance(0.25) ? QString::number(tag.km) : LEER, bemerkung}))
            return false;
    }
    return true;
}

bool Schreiber::kontakteSchreiben(const Tag &tag, qint64 reise)
{
    static const QStringList bemerkungen = {"Stellplatzbetreiber, sehr hilfsbereit", "Mitreisende, gleiche Route",
                                            "Tipp für einen Stellplatz am See", "Mechaniker, hat uns geholfen",
                                            "Zusammen gekocht", "Will uns besuchen"};
    const Stadt &stadt = m_welt.staedte.at(tag.stadt);
    const Land &land = m_welt.laender.at(stadt.land);
    const NamenRoh &namen = namenFuer(land.sprache);
    const QStringList vornamen = QString::fromUtf8(namen.vornamen).split('|');
    const QStringList nachnamen = QString::fromUtf8(namen.nachnamen).split('|');
    for (int i = 0; i < tag.kontakte; ++i) {
        QString vorname, nachname, email, schluessel;
        for (int versuch = 0;; ++versuch) {
            vorname = m_z.eins(vornamen);
            nachname = m_z.eins(nachnamen) + (versuch > 3 ? QString("-%1").arg(m_z.eins(nachnamen)) : QString());
            email = m_z.chance(0.6) ? QString("%1.%2@%3")
                                           .arg(dateiNamensTeil(vorname).toLower(), dateiNamensTeil(nachname).toLower(),
                                                QString::fromUtf8(namen.domain))
                                     : LEER;
            schluessel = nachname + "|" + vorname + "|" + email + "|" + QString::number(reise);
            if (!m_kontakte.contains(schluessel))
                break;
        }
        m_kontakte.insert(schluessel);
        qint64 ort = 1;
        if (m_ortName.contains(tag.stadt) && m_z.chance(0.7))
            ort = m_orte.value(m_ortName.value(tag.stadt), 1);
        QString foto; // NULL without a set
        if (i < tag.kontaktFotos) {
            qint64 satz = 0;
            if (!fotoSatz(tag.datum, 1, i == 0 ? tag.kontaktTexte : 0, "Visitenkarte", satz))
                return false;
            foto = QString::number(satz);
        } else if (m_tagesFotoSatz && m_z.chance(0.3)) {
            foto = QString::number(m_tagesFotoSatz); // the photos of the day show this contact too
        }
        auto ziffern = [this](int n) {
            QString s;
            for (int k = 0; k < n; ++k)
                s += QChar('0' + m_z.zahl(0, 9));
            return s;
        };
        ++m_kontaktZahl;
        if (!einfuegen("INSERT INTO tblkontakt (reise_id_f, ort_id_f, kon_wann, kon_nachname, kon_vorname, kon_strasse, "
                       "kon_plz, kon_ort, kon_land, kon_tel1, kon_tel2, kon_email, kon_website, kon_bemerkungen, "
                       "foto_id_f) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {QString::number(reise), QString::number(ort), tag.datum.toString("dd.MM.yyyy"), nachname, vorname,
                        m_z.chance(0.5) ? QString("%1 %2").arg(QString::fromUtf8(namen.strasse)).arg(m_z.zahl(1, 120)) : LEER,
                        land.sprache == "ar" ? LEER : ziffern(5), stadt.name, land.name,
                        land.vorwahl + " " + ziffern(3) + " " + ziffern(7), m_z.chance(0.1) ? land.vorwahl + " " + ziffern(9) : LEER,
                        email, m_z.chance(0.15) ? "https://www." + QString::fromUtf8(namen.domain) + "/" + dateiNamensTeil(nachname).toLower() : LEER,
                        m_z.chance(0.5) ? m_z.eins(bemerkungen) : LEER, foto}))
            return false;
    }
    return true;
}

bool Schreiber::tagSchreiben(const Tag &tag)
{
    const qint64 reise = tag.reise >= 0 ? m_reiseIds.at(tag.reise) : m_allgemein;
    m_tagesFotoSatz = 0;
    for (const Tankung &t : tag.tankungen) {
        if (!tankungSchreiben(tag, t, reise))
            return false;
    }
    if (tag.hatEtappe && !etappeSchreiben(tag, reise))
        return false;
    return kostenSchreiben(tag, reise) && kontakteSchreiben(tag, reise);
}

// Stored consumption results, as the consumption window saves them: per trip from its first to its last
// full tank, for the main fuel and, on the largest trip, for gas and AdBlue too.
bool Schreiber::verbrauchSchreiben(const Plan &plan)
{
    for (int r = 0; r < plan.reisen.size(); ++r) {
        const qint64 reise = m_reiseIds.at(r);
        for (int art : {KAT_DIESEL, KAT_GAS, KAT_ADBLUE}) {
            if (art != KAT_DIESEL && !plan.reisen.at(r).groesste)
                continue;
            const QVector<VerbrauchsZeile> &zeilen = m_verbrauch[art].value(reise);
            int erste = -1, letzte = -1;
            for (int i = 0; i < zeilen.size(); ++i) {
                if (zeilen.at(i).voll) {
                    if (erste < 0)
                        erste = i;
                    letzte = i;
                }
            }
            if (erste < 0 || letzte <= erste)
                continue;
            double liter = 0, euro = 0;
            for (int i = erste + 1; i <= letzte; ++i) {
                liter += zeilen.at(i).liter;
                euro += zeilen.at(i).euro;
            }
            const QDate von = zeilen.at(erste).datum, bis = zeilen.at(letzte).datum;
            const int km = zeilen.at(letzte).km - zeilen.at(erste).km;
            const bool gas = art == KAT_GAS;
            const int tage = std::max<qint64>(1, von.daysTo(bis));
            if (!einfuegen("INSERT INTO tblverbrauch (tankKat_id_f, reise_id_f, verb_von, verb_bis, verb_kmGes, "
                           "verb_literGes, verb_euroGes, verb_kmLiter, verb_euroLiter) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           {QString::number(art), QString::number(reise), datumText(von), datumText(bis),
                            gas ? QVariant(QMetaType::fromType<double>()) : QVariant(QString::number(km)), geld(liter),
                            geld(euro), geld(gas ? liter / tage : liter / km * 100), QString::asprintf("%0.3f", euro / liter)}))
                return false;
        }
    }
    return true;
}

bool Schreiber::schreiben(const Plan &plan)
{
    if (!m_db.transaction())
        return false;
    bool ok = stammwerteLesen() && fahrzeugUndReisen(plan);
    for (int i = 0; ok && i < plan.tage.size(); ++i)
        ok = tagSchreiben(plan.tage.at(i));
    ok = ok && verbrauchSchreiben(plan);
    if (!ok) {
        m_db.rollback();
        return false;
    }
    return m_db.commit();
}

QString Schreiber::zusammenfassung() const
{
    return QString("%1 Ereignisse (%2 Tagesetappen, %3 Tankungen, %4 Reisekosten), %5 Kontakte, %6 Fotos, "
                   "%7 Texte, %8 Tracks")
        .arg(m_ereignisse)
        .arg(m_etappen)
        .arg(m_tankungen)
        .arg(m_reiseKosten)
        .arg(m_kontaktZahl)
        .arg(m_fotoNr)
        .arg(m_textNr)
        .arg(m_trackNr);
}

// ---- The data root ----

bool baumKopieren(const QString &quelle, const QString &ziel)
{
    QDirIterator it(quelle, QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList eintraege;
    while (it.hasNext())
        eintraege << it.next();
    eintraege.sort();
    for (const QString &pfad : eintraege) {
        const QString neu = ziel + "/" + QDir(quelle).relativeFilePath(pfad);
        const bool ok = QFileInfo(pfad).isDir() ? QDir().mkpath(neu) : QFile::copy(pfad, neu);
        if (!ok) {
            fehlerAusgabe() << "Kopie fehlgeschlagen: " << pfad << " -> " << neu << '\n';
            return false;
        }
    }
    return true;
}

// The target is made from the built seed like the program's first start does it, with every folder of
// the data root.
bool wurzelAnlegen(const Optionen &opt)
{
    const QString seedDb = opt.seed + "/kavi_reise.db";
    if (!QFileInfo(seedDb).isFile()) {
        fehlerAusgabe() << "Kein gebauter Seed unter " << opt.seed << " (kavi_reise.db fehlt)\n";
        return false;
    }
    if (!QDir().mkpath(opt.ziel) || !QFile::copy(seedDb, opt.ziel + "/kavi_reise.db")) {
        fehlerAusgabe() << "Ziel nicht anlegbar: " << opt.ziel << '\n';
        return false;
    }
    QFile::setPermissions(opt.ziel + "/kavi_reise.db",
                          QFile::permissions(opt.ziel + "/kavi_reise.db") | QFile::WriteOwner | QFile::WriteUser);
    if (QFileInfo(opt.seed + "/PDF").isDir() && !baumKopieren(opt.seed + "/PDF", opt.ziel + "/PDF"))
        return false;
    for (const char *ordner : {"PDF/Fotos", "PDF/Texte", "PDF/Navigation", "archive", "backups", "pre_restore_backups"}) {
        if (!QDir().mkpath(opt.ziel + "/" + ordner)) {
            fehlerAusgabe() << "Ordner nicht anlegbar: " << opt.ziel << "/" << ordner << '\n';
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Optionen opt;
    QString fehler;
    if (!optionenLesen(app, opt, fehler)) {
        fehlerAusgabe() << "kavi_beispieljournal: " << fehler << "\nHilfe: kavi_beispieljournal --help\n";
        return 2;
    }
    // Nothing of an existing journal is ever overwritten: the target must be new or empty.
    const QFileInfo zielInfo(opt.ziel);
    const bool zielNeu = !zielInfo.exists();
    if (!zielNeu && (!zielInfo.isDir() || !QDir(opt.ziel).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))) {
        fehlerAusgabe() << "kavi_beispieljournal: Ziel ist nicht leer: " << opt.ziel << '\n';
        return 2;
    }

    const Welt welt = weltBauen();
    Zufall zufall(opt.zufall);
    const Plan plan = Planer(opt, welt, zufall).planen();
    if (plan.festeEreignisse > opt.ereignisse) {
        fehlerAusgabe() << "kavi_beispieljournal: " << opt.jahre << " Jahre brauchen mehr als " << opt.ereignisse
                        << " Ereignisse (mindestens " << plan.festeEreignisse << ")\n";
        return 2;
    }

    bool ok = wurzelAnlegen(opt);
    QString ergebnis;
    if (ok) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", VERBINDUNG);
        db.setDatabaseName(opt.ziel + "/kavi_reise.db");
        ok = db.open();
        if (ok) {
            Schreiber schreiber(opt, welt, zufall);
            ok = schreiber.schreiben(plan);
            ergebnis = QString("%1 Vivars, ").arg(plan.reisen.size()) + schreiber.zusammenfassung();
        } else {
            fehlerAusgabe() << "Datenbank nicht offen: " << db.lastError().text() << '\n';
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(VERBINDUNG);
    if (!ok) {
        // A half-made journal is of no use: take back what this run made.
        if (zielNeu)
            QDir(opt.ziel).removeRecursively();
        else
            for (const QFileInfo &e : QDir(opt.ziel).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
                e.isDir() ? QDir(e.filePath()).removeRecursively() : QFile::remove(e.filePath());
        fehlerAusgabe() << "kavi_beispieljournal: abgebrochen, nichts angelegt\n";
        return 1;
    }
    QTextStream(stdout) << "Beispieljournal in " << opt.ziel << ": " << ergebnis << '\n';
    return 0;
}
