// The 156 meaning texts, upright and reversed, after the traditional divinatory meanings.
#include "deck/Catalogue.h"

namespace catalogue {

// constexpr so both tables are constant-initialised: theDeck copies them during static start-up.
constexpr std::array<std::string_view, kCardCount> kUprightMeanings = {
    // Cups
    "The ace of Cups.\n House of the true heart, joy, content, abode, nourishment, abundance, "
    "fertility, holy table, felicity hereof.",
    "The two of Cups. \n Love, passion, friendship, affinity, union, concord, sympathy, the "
    "interrelation of the sexes.",
    "The three of Cups.\n The conclusion of any matter in plenty, perfection and merriment; happy "
    "issue, victory, fulfilment, solace, healing.",
    "The four of Cups.\n Weariness, disgust, aversion, imaginary vexations, as if the wine of this "
    "world had caused satiety only; also a card of blended pleasure.",
    "The five of Cups.\n A card of loss, but something remains over; inheritance, patrimony, "
    "transmission, but not corresponding to expectations; marriage, but not without bitterness or "
    "frustration.",
    "The six of Cups.\n A card of the past and of memories, looking back, as on childhood; "
    "happiness, enjoyment, but coming rather from the past; things that have vanished.",
    "The seven of Cups.\n Fairy favours, images of reflection, sentiment, imagination, things seen "
    "in the glass of contemplation; some attainment in these degrees, but nothing permanent or "
    "substantial.",
    "The eight of Cups.\n The decline of a matter, or a matter thought important which is really "
    "of slight consequence; by other readings joy, mildness, timidity, honour, modesty.",
    "The nine of Cups.\n Concord, contentment, physical well-being; also victory, success, "
    "advantage; satisfaction for the Querent or person for whom the consultation is made.",
    "The ten of Cups.\n Contentment, repose of the entire heart, the perfection of that state; "
    "also perfection of human love and friendship; the town, village or country inhabited by the "
    "Querent.",
    "The Page of Cups.\n Fair young man, one impelled to render service and with whom the Querent "
    "will be connected; a studious youth; news, message; application, reflection, meditation.",
    "The Knight of Cups.\n Arrival, approach, sometimes that of a messenger; advances, "
    "proposition, demeanour, invitation, incitement.",
    "The Queen of Cups.\n Good, fair woman; honest, devoted woman, who will do service to the "
    "Querent; loving intelligence, and hence the gift of vision; success, happiness, pleasure; "
    "also wisdom, virtue.",
    "The King of Cups.\n Fair man, man of business, law or divinity; responsible, disposed to "
    "oblige the Querent; also equity, art and science; creative intelligence.",
    // Wands
    "The ace of Wands.\n Creation, invention, enterprise, the powers which result in these; "
    "principle, beginning, source; birth, family, origin; the starting point of enterprises; "
    "money, fortune, inheritance.",
    "The two of Wands.\n On the one hand riches, fortune, magnificence; on the other, physical "
    "suffering, disease, chagrin, sadness, mortification.",
    "The three of Wands.\n Established strength, enterprise, effort, trade, commerce, discovery; "
    "able co-operation in business.",
    "The four of Wands.\n Country life, haven of refuge, a species of domestic harvest-home, "
    "repose, concord, harmony, prosperity, peace, and the perfected work of these.",
    "The five of Wands.\n Imitation, as in sham fight, but also the strenuous competition and "
    "struggle of the search after riches and fortune; the battle of life; gold, gain, opulence.",
    "The six of Wands.\n A victor triumphing, but also great news, such as might be carried in "
    "state by the King's courier; expectation crowned with its own desire, the crown of hope.",
    "The seven of Wands.\n Valour; on the intellectual plane discussion, wordy strife; in business "
    "negotiations, war of trade, barter, competition; also success, for the combatant is on the "
    "top.",
    "The eight of Wands.\n Activity in undertakings, swiftness, as that of an express messenger; "
    "great haste, great hope, speed towards an end which promises assured felicity; also the "
    "arrows of love.",
    "The nine of Wands.\n Strength in opposition; if attacked, the person will meet an onslaught "
    "boldly and may prove a formidable antagonist; also delay, suspension, adjournment.",
    "The ten of Wands.\n Oppression simply, but also fortune, gain, any kind of success, and then "
    "the oppression of these things; also false-seeming, disguise, perfidy.",
    "The Page of Wands.\n Dark young man, faithful, a lover, an envoy, a postman; he will bear "
    "favourable testimony concerning a man beside him; a dangerous rival, if followed by the Page "
    "of Cups; family intelligence.",
    "The Knight of Wands.\n Departure, absence, flight, emigration; a dark young man, friendly; "
    "change of residence.",
    "The Queen of Wands.\n A dark woman, countrywoman, friendly, chaste, loving, honourable; well "
    "disposed towards the Querent; also love of money, or a certain success in business.",
    "The King of Wands.\n Dark man, friendly, countryman, generally married, honest and "
    "conscientious; the card always signifies honesty, and may mean news concerning an unexpected "
    "heritage.",
    // Pentacles
    "The ace of Pentacles.\n Perfect contentment, felicity, ecstasy; also speedy intelligence; "
    "gold; the most favourable of all cards.",
    "The two of Pentacles.\n Gaiety, recreation and its connexions; also news and messages in "
    "writing, obstacles, agitation, trouble, embroilment.",
    "The three of Pentacles.\n Metier, trade, skilled labour; usually, however, a card of "
    "nobility, aristocracy, renown, glory.",
    "The four of Pentacles.\n The surety of possessions, cleaving to that which one has, gifts, "
    "legacy, inheritance.",
    "The five of Pentacles.\n Material trouble above all, whether destitution or otherwise; for "
    "some a card of love and lovers, wife, husband, friend, mistress; also concordance, "
    "affinities.",
    "The six of Pentacles.\n Presents, gifts, gratification; also attention, vigilance; now is the "
    "accepted time, present prosperity.",
    "The seven of Pentacles.\n A card of money, business, barter; but one reading gives "
    "altercation, quarrels, and another innocence, ingenuity, purgation.",
    "The eight of Pentacles.\n Work, employment, commission, craftsmanship, skill in craft and "
    "business, perhaps in the preparatory stage.",
    "The nine of Pentacles.\n Prudence, safety, success, accomplishment, certitude, discernment.",
    "The ten of Pentacles.\n Gain, riches; family matters, archives, extraction, the abode of a "
    "family.",
    "The Page of Pentacles.\n Application, study, scholarship, reflection; also news, messages and "
    "the bringer thereof; also rule, management.",
    "The Knight of Pentacles.\n Utility, serviceableness, interest, responsibility, rectitude, all "
    "on the normal and external plane.",
    "The Queen of Pentacles.\n Opulence, generosity, magnificence, security, liberty.",
    "The King of Pentacles.\n Valour, realizing intelligence, business and normal intellectual "
    "aptitude, sometimes mathematical gifts and attainments; success in these paths.",
    // Swords
    "The ace of Swords.\n Triumph, the excessive degree in everything, conquest, triumph of force; "
    "a card of great force, in love as well as in hatred.",
    "The two of Swords.\n Conformity and the equipoise which it suggests, courage, friendship, "
    "concord in a state of arms; also tenderness, affection, intimacy.",
    "The three of Swords.\n Removal, absence, delay, division, rupture, dispersion, and all that "
    "the design signifies naturally.",
    "The four of Swords.\n Vigilance, retreat, solitude, hermit's repose, exile, tomb and coffin.",
    "The five of Swords.\n Degradation, destruction, revocation, infamy, dishonour, loss, with the "
    "variants and analogues of these.",
    "The six of Swords.\n Journey by water, route, way, envoy, commissionary, expedient.",
    "The seven of Swords.\n Design, attempt, wish, hope, confidence; also quarrelling, a plan that "
    "may fail, annoyance.",
    "The eight of Swords.\n Bad news, violent chagrin, crisis, censure, power in trammels, "
    "conflict, calumny; also sickness.",
    "The nine of Swords.\n Death, failure, miscarriage, delay, deception, disappointment, despair.",
    "The ten of Swords.\n Pain, affliction, tears, sadness, desolation; not especially a card of "
    "violent death.",
    "The Page of Swords.\n Authority, overseeing, secret service, vigilance, spying, examination, "
    "and the qualities thereto belonging.",
    "The Knight of Swords.\n Skill, bravery, capacity, defence, address, enmity, wrath, war, "
    "destruction, opposition, resistance, ruin; death, but only near other cards of fatality.",
    "The Queen of Swords.\n Widowhood, female sadness and embarrassment, absence, sterility, "
    "mourning, privation, separation.",
    "The King of Swords.\n Whatsoever arises out of the idea of judgment and all its connexions; "
    "power, command, authority, militant intelligence, law, offices of the crown.",
    // Trumps
    "The Fool.\n Folly, mania, extravagance, intoxication, delirium, frenzy, bewrayment.",
    "The Magician.\n Skill, diplomacy, address, subtlety; sickness, pain, loss, disaster, snares "
    "of enemies; self-confidence, will; the Querent, if male.",
    "The High Priestess.\n Secrets, mystery, the future as yet unrevealed; the woman who interests "
    "the Querent, if male; the Querent herself, if female; silence, tenacity; mystery, wisdom, "
    "science.",
    "The Empress.\n Fruitfulness, action, initiative, length of days; the unknown, clandestine; "
    "also difficulty, doubt, ignorance.",
    "The Emperor.\n Stability, power, protection, realization; a great person; aid, reason, "
    "conviction; also authority and will.",
    "The Hierophant.\n Marriage, alliance, captivity, servitude; by another account, mercy and "
    "goodness; inspiration; the man to whom the Querent has recourse.",
    "The Lovers.\n Attraction, love, beauty, trials overcome.",
    "The Chariot.\n Succour, providence; also war, triumph, presumption, vengeance, trouble.",
    "Strength.\n Power, energy, action, courage, magnanimity.",
    "The Hermit.\n Prudence, circumspection; also and especially treason, dissimulation, roguery, "
    "corruption.",
    "Wheel of Fortune.\n Destiny, fortune, success, elevation, luck, felicity.",
    "Justice.\n Equity, rightness, probity, executive; triumph of the deserving side in law.",
    "The Hanged Man.\n Wisdom, circumspection, discernment, trials, sacrifice, intuition, "
    "divination, prophecy.",
    "Death.\n End, mortality, destruction, corruption; also, for a man, the loss of a benefactor; "
    "for a woman, many contrarieties; for a maid, failure of marriage projects.",
    "Temperance.\n Economy, moderation, frugality, management, accommodation.",
    "The Devil.\n Ravage, violence, vehemence, extraordinary efforts, force, fatality; that which "
    "is predestined but is not for this reason evil.",
    "The Tower.\n Misery, distress, indigence, adversity, calamity, disgrace, deception, ruin; a "
    "card in particular of unforeseen catastrophe.",
    "The Star.\n Loss, theft, privation, abandonment; another reading says hope and bright "
    "prospects.",
    "The Moon.\n Hidden enemies, danger, calumny, darkness, terror, deception, occult forces, "
    "error.",
    "The Sun.\n Material happiness, fortunate marriage, contentment.",
    "The Last Judgment.\n Change of position, renewal, outcome; another account specifies total "
    "loss through lawsuit.",
    "The world.\n Assured success, recompense, voyage, route, emigration, flight, change of place.",
};

// Parallel to the upright table: a card has the same index in both, so the Queen of Wands,
// CourtCard(1, 1) = 14 + 13 - 1 = 26, must be the 27th entry here too. Texts such as "The same;
// burial and obsequies." only make sense beside the upright text at that index. A comma dropped
// between entries joins two literals and moves each later card down by one; the array still
// compiles, with an empty view at index 77, whereas a 79th entry is a compile error. The extern
// declaration in the header gives this constexpr array external linkage; without it the array
// would be local to this source.
constexpr std::array<std::string_view, kCardCount> kReversedMeanings = {
    // Cups
    "The ace of Cups, reversed.\n House of the false heart, mutation, instability, revolution.",
    "The two of Cups, reversed.\n Passion; crossed desires, obstacles, opposition, hindrance.",
    "The three of Cups, reversed.\n Expedition, dispatch, achievement, end; also the side of "
    "excess in physical enjoyment, and the pleasures of the senses.",
    "The four of Cups, reversed.\n Novelty, presage, new instruction, new relations.",
    "The five of Cups, reversed.\n News, alliances, affinity, consanguinity, ancestry, return, "
    "false projects.",
    "The six of Cups, reversed.\n The future, renewal, that which will come to pass presently.",
    "The seven of Cups, reversed.\n Desire, will, determination, project.",
    "The eight of Cups, reversed.\n Great joy, happiness, feasting.",
    "The nine of Cups, reversed.\n Truth, loyalty, liberty; but the readings vary and include "
    "mistakes, imperfections.",
    "The ten of Cups, reversed.\n Repose of the false heart, indignation, violence.",
    "The Page of Cups, reversed.\n Taste, inclination, attachment, seduction, deception, artifice.",
    "The Knight of Cups, reversed.\n Trickery, artifice, subtlety, swindling, duplicity, fraud.",
    "The Queen of Cups, reversed.\n The accounts vary; good woman, otherwise distinguished woman "
    "but one not to be trusted; perverse woman; vice, dishonour, depravity.",
    "The King of Cups, reversed.\n Dishonest, double-dealing man; roguery, exaction, injustice, "
    "vice, scandal, pillage, considerable loss.",
    // Wands
    "The ace of Wands, reversed.\n Fall, decadence, ruin, perdition, to perish; also a certain "
    "clouded joy.",
    "The two of Wands, reversed.\n Surprise, wonder, enchantment, emotion, trouble, fear.",
    "The three of Wands, reversed.\n The end of troubles, suspension or cessation of adversity, "
    "toil and disappointment.",
    "The four of Wands, reversed.\n The meaning remains unaltered; prosperity, increase, felicity, "
    "beauty, embellishment.",
    "The five of Wands, reversed.\n Litigation, disputes, trickery, contradiction.",
    "The six of Wands, reversed.\n Apprehension, fear, as of a victorious enemy at the gate; "
    "treachery, disloyalty, as of gates being opened to the enemy; also indefinite delay.",
    "The seven of Wands, reversed.\n Perplexity, embarrassments, anxiety; also a caution against "
    "indecision.",
    "The eight of Wands, reversed.\n Arrows of jealousy, internal dispute, stingings of "
    "conscience, quarrels; and domestic disputes for persons who are married.",
    "The nine of Wands, reversed.\n Obstacles, adversity, calamity.",
    "The ten of Wands, reversed.\n Contrarieties, difficulties, intrigues, and their analogies.",
    "The Page of Wands, reversed.\n Anecdotes, announcements, evil news; also indecision and the "
    "instability which accompanies it.",
    "The Knight of Wands, reversed.\n Rupture, division, interruption, discord.",
    "The Queen of Wands, reversed.\n Good, economical, obliging, serviceable; in certain "
    "positions, opposition, jealousy, even deceit and infidelity.",
    "The King of Wands, reversed.\n Good, but severe; austere, yet tolerant.",
    // Pentacles
    "The ace of Pentacles, reversed.\n The evil side of wealth, bad intelligence; also great "
    "riches.",
    "The two of Pentacles, reversed.\n Enforced gaiety, simulated enjoyment, literal sense, "
    "handwriting, composition, letters of exchange.",
    "The three of Pentacles, reversed.\n Mediocrity, in work and otherwise, puerility, pettiness, "
    "weakness.",
    "The four of Pentacles, reversed.\n Suspense, delay, opposition.",
    "The five of Pentacles, reversed.\n Disorder, chaos, ruin, discord, profligacy.",
    "The six of Pentacles, reversed.\n Desire, cupidity, envy, jealousy, illusion.",
    "The seven of Pentacles, reversed.\n Cause for anxiety regarding money which it may be "
    "proposed to lend.",
    "The eight of Pentacles, reversed.\n Voided ambition, vanity, cupidity, exaction, usury; also "
    "skill turned to cunning and intrigue.",
    "The nine of Pentacles, reversed.\n Roguery, deception, voided project, bad faith.",
    "The ten of Pentacles, reversed.\n Chance, fatality, loss, robbery, games of hazard; sometimes "
    "gift, dowry, pension.",
    "The Page of Pentacles, reversed.\n Prodigality, dissipation, liberality, luxury; unfavourable "
    "news.",
    "The Knight of Pentacles, reversed.\n Inertia, idleness, repose of that kind, stagnation; also "
    "placidity, discouragement, carelessness.",
    "The Queen of Pentacles, reversed.\n Evil, suspicion, suspense, fear, mistrust.",
    "The King of Pentacles, reversed.\n Vice, weakness, ugliness, perversity, corruption, peril.",
    // Swords
    "The ace of Swords, reversed.\n The same, but the results are disastrous; another account says "
    "conception, childbirth, augmentation, multiplicity.",
    "The two of Swords, reversed.\n Imposture, falsehood, duplicity, disloyalty.",
    "The three of Swords, reversed.\n Mental alienation, error, loss, distraction, disorder, "
    "confusion.",
    "The four of Swords, reversed.\n Wise administration, circumspection, economy, avarice, "
    "precaution, testament.",
    "The five of Swords, reversed.\n The same; burial and obsequies.",
    "The six of Swords, reversed.\n Declaration, confession, publicity; one account says that it "
    "is a proposal of love.",
    "The seven of Swords, reversed.\n Good advice, counsel, wisdom, slander, babbling.",
    "The eight of Swords, reversed.\n Disquiet, difficulty, opposition, accident, treachery; what "
    "is unforeseen; fatality.",
    "The nine of Swords, reversed.\n Imprisonment, suspicion, doubt, reasonable fear, shame.",
    "The ten of Swords, reversed.\n Advantage, profit, success, favour, but none of these are "
    "permanent; also power and authority.",
    "The Page of Swords, reversed.\n More evil side of these qualities; what is unforeseen, "
    "unprepared state; sickness is also intimated.",
    "The Knight of Swords, reversed.\n Imprudence, incapacity, extravagance.",
    "The Queen of Swords, reversed.\n Malice, bigotry, artifice, prudery, bale, deceit.",
    "The King of Swords, reversed.\n Cruelty, perversity, barbarity, perfidy, evil intention.",
    // Trumps
    "The Fool, reversed.\n Negligence, absence, distribution, carelessness, apathy, nullity, "
    "vanity.",
    "The Magician, reversed.\n Physician, Magus, mental disease, disgrace, disquiet.",
    "The High Priestess, reversed.\n Passion, moral or physical ardour, conceit, surface "
    "knowledge.",
    "The Empress, reversed.\n Light, truth, the unravelling of involved matters, public "
    "rejoicings; according to another reading, vacillation.",
    "The Emperor, reversed.\n Benevolence, compassion, credit; also confusion to enemies, "
    "obstruction, immaturity.",
    "The Hierophant, reversed.\n Society, good understanding, concord, overkindness, weakness.",
    "The Lovers, reversed.\n Failure, foolish designs; another account speaks of marriage "
    "frustrated and contrarieties of all kinds.",
    "The Chariot, reversed.\n Riot, quarrel, dispute, litigation, defeat.",
    "Strength, reversed.\n Despotism, abuse of power, weakness, discord, sometimes even disgrace.",
    "The Hermit, reversed.\n Concealment, disguise, policy, fear, unreasoned caution.",
    "Wheel of Fortune, reversed.\n Increase, abundance, superfluity.",
    "Justice, reversed.\n Law in all its departments, legal complications, bigotry, bias, "
    "excessive severity.",
    "The Hanged Man, reversed.\n Selfishness, the crowd, body politic.",
    "Death, reversed.\n Inertia, sleep, lethargy, petrifaction, somnambulism; hope destroyed.",
    "Temperance, reversed.\n Things connected with churches, religions, sects, the priesthood; "
    "also disunion, unfortunate combinations, competing interests.",
    "The Devil, reversed.\n Evil fatality, weakness, pettiness, blindness.",
    "The Tower, reversed.\n According to one account, the same in a lesser degree; also "
    "oppression, imprisonment, tyranny.",
    "The Star, reversed.\n Arrogance, haughtiness, impotence.",
    "The Moon, reversed.\n Instability, inconstancy, silence, lesser degrees of deception and "
    "error.",
    "The Sun, reversed.\n The same in a lesser sense; a lesser material happiness, fortunate "
    "marriage, contentment.",
    "The Last Judgment, reversed.\n Weakness, pusillanimity, simplicity; also deliberation, "
    "decision, sentence.",
    "The world, reversed.\n Inertia, fixity, stagnation, permanence.",
};

} // namespace catalogue
